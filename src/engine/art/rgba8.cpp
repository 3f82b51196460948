/*
 * Converts colours to and from hex text; what ToHex writes, FromHex reads back as the same colour.
 */
#include "engine/art/rgba8.h"

#include <fmt/format.h>

#include <string>

namespace engine {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Rgba8> Rgba8::FromHex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts opaque, so six digits leave it at 255.
  std::uint8_t channels[4] = {0, 0, 0, 255};
  // The length is 6 or 8 here, so hex[i + 1] stays in range; "7f" becomes 7 * 16 + 15 = 127.
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]);
    const int lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return Rgba8{channels[0], channels[1], channels[2], channels[3]};
}

std::string Rgba8::ToHex() const {
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", r, g, b, a);
}

}  // namespace engine
