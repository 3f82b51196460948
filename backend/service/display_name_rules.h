// The rules a display name must meet: 3 to 25 characters once trimmed and put in one Unicode
// normal form (NFC), no control or format characters (zero-width joiners, direction overrides),
// only plain single spaces inside, at least one letter or digit, and unique per title among names
// that look alike. This file turns a requested name into the text we store and the key the
// uniqueness index is built on: the name case-folded and mapped to its confusable skeleton (ICU's
// normaliser and spoof checker), so "Sam", "SAM", "Ѕаm" (Cyrillic) and "Sam" with a no-break
// space all hold one key.
#pragma once

#include <string>
#include <string_view>

#include "backend/protocol/result.h"

namespace handhold::backend {

inline constexpr int kMinDisplayNameLength = 3;
inline constexpr int kMaxDisplayNameLength = 25;

struct NormalisedDisplayName {
  std::string name;  // trimmed, as stored and shown
  std::string key;   // the look-alike key, for the "taken" check
};

// The trimmed name and its key, or InvalidDisplayName with a message a player can act on.
Result<NormalisedDisplayName> NormaliseDisplayName(std::string_view requested);

// The look-alike key of a name already normalised (also for names stored by earlier rules).
std::string DisplayNameKey(std::string_view name);

// Bumped whenever the key changes; stored keys made under an older rule are recomputed at start.
inline constexpr int kDisplayNameKeyRule = 2;

}  // namespace handhold::backend
