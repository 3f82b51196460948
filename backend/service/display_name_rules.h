// The rules a display name must meet: 3 to 25 printable characters once trimmed, and unique per
// title ignoring case. This file normalises a requested name into the text we store and the
// case-folded key the uniqueness index is built on.
#pragma once

#include <string>
#include <string_view>

#include "backend/protocol/result.h"

namespace handhold::backend {

inline constexpr int kMinDisplayNameLength = 3;
inline constexpr int kMaxDisplayNameLength = 25;

struct NormalisedDisplayName {
  std::string name;  // trimmed, as stored and shown
  std::string key;   // lower-cased, for the "taken" check
};

// The trimmed name and its key, or InvalidDisplayName with a message a player can act on.
Result<NormalisedDisplayName> NormaliseDisplayName(std::string_view requested);

}  // namespace handhold::backend
