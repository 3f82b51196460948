// An 8-bit straight-alpha colour exactly as an `Image` pixel holds it, and the colour stops
// gradients are made of. Shared by the art pipeline and text; the renderer's float `Color` is for
// tints at draw time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Rgba8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  // 0xRRGGBB as written in the art direction.
  static constexpr Rgba8 FromRgb(std::uint32_t rgb, std::uint8_t alpha = 255) {
    return Rgba8{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb), alpha};
  }
  // "#RRGGBB" or "#RRGGBBAA" (the leading '#' is optional); nothing for anything else.
  static std::optional<Rgba8> FromHex(std::string_view hex);
  // "#RRGGBBAA", lower case; a stable spelling for cache keys and logs.
  std::string ToHex() const;

  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

// One stop of a gradient: a colour at an offset from 0 (start) to 1 (end).
struct GradientStop {
  float offset = 0;
  Rgba8 colour;
};

}  // namespace engine
