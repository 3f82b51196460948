// Feeds arbitrary bytes to the save file reader. Whatever it accepts must encode and read back
// to the very same bytes; everything else must be refused without a crash, a hang or a huge
// allocation.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "core/player_data_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using handhold::PlayerData;
  using handhold::PlayerDataFormat;
  std::optional<PlayerData> read = PlayerDataFormat::Decode(std::span(data, size));
  if (!read) return 0;
  std::vector<uint8_t> encoded = PlayerDataFormat::Encode(*read);
  std::optional<PlayerData> again = PlayerDataFormat::Decode(encoded);
  if (!again || PlayerDataFormat::Encode(*again) != encoded) std::abort();
  return 0;
}
