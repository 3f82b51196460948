// PlayerDataFormat: the save file's bytes for a PlayerData and back. The stream is the one a
// standard MS-NRBF writer produces for the record: the class with its 23 typed members, the two
// consent values as nested enum records, the name string, then the three lists of booleans and
// their backing arrays, with object ids numbered in the order the writer meets the objects.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/player_data.h"

namespace handhold {

class PlayerDataFormat {
 public:
  static constexpr const char* kLibraryName =
      "Handhold, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr const char* kClassName = "PlayerData";
  static constexpr const char* kConsentTypeName = "ConsentStatus";
  static constexpr const char* kBoolListTypeName =
      "System.Collections.Generic.List`1[[System.Boolean, mscorlib, Version=4.0.0.0, "
      "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

  static std::vector<uint8_t> Encode(const PlayerData& data);
  // The record, or nothing with the reason in error when the bytes do not hold a PlayerData.
  // Members the stream lacks keep their defaults; members of the wrong type make it unreadable.
  static std::optional<PlayerData> Decode(std::span<const uint8_t> bytes,
                                          std::string* error = nullptr);
};

}  // namespace handhold
