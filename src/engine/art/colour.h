// An 8-bit straight-alpha colour, and the colour stops gradients are made of. Shared by the art
// pipeline and text so both speak the same colours as the art direction's hex codes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Colour {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  // "#RRGGBB" or "#RRGGBBAA" (the leading '#' is optional); nothing for anything else.
  static std::optional<Colour> FromHex(std::string_view hex);
  // "#RRGGBBAA", lower case; a stable spelling for cache keys and logs.
  std::string ToHex() const;

  friend bool operator==(const Colour&, const Colour&) = default;
};

// One stop of a gradient: a colour at an offset from 0 (start) to 1 (end).
struct ColourStop {
  float offset = 0;
  Colour colour;
};

}  // namespace engine
