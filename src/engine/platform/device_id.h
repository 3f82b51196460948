// DeviceId: the device's unique identifier, which the backend login uses as the player's custom
// id. 128 random bits from the system's secure source, written as 32 lowercase hex digits to the
// file "device_id" in the data directory the first time and read back on every later start.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/data_directory.h"

namespace engine {

class DeviceId {
 public:
  static constexpr const char* kFileName = "device_id";

  // The stored identifier, or a new one stored in its place when the file is missing or does
  // not hold one. When the folder cannot be written the new id is still returned, for this run
  // only, and the failure is logged.
  static std::string LoadOrCreate(const DataDirectory& directory);
  // A fresh identifier from the secure source.
  static std::string Generate();
  // Whether text is a well-formed identifier (32 lowercase hex digits).
  static bool IsValid(std::string_view text);
};

}  // namespace engine
