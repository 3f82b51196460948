/*
 * Composites straight-alpha pixels in place and mixes pairs of colours, rounding by adding a half
 * before the cast.
 */
#include "engine/art/image_blend.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BlendOver(Image& target, const Image& source, int x, int y) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  // With x = -3 a source 10 wide starts at its own column 3 and ends before target column 7.
  // Without overlap the loops do not run.
  const int x1 = std::min(target.width, x + source.width);
  const int y1 = std::min(target.height, y + source.height);
  for (int ty = y0; ty < y1; ++ty) {
    const std::uint8_t* s = source.Pixel(x0 - x, ty - y);
    std::uint8_t* d = target.Pixel(x0, ty);
    for (int tx = x0; tx < x1; ++tx, s += 4, d += 4) {
      const int sa = s[3];
      // Skipping zero here also keeps outA above zero for the division below.
      if (sa == 0) continue;
      if (sa == 255 || d[3] == 0) {
        std::copy(s, s + 4, d);
        continue;
      }
      // Straight alpha: weight each colour by its own coverage, then divide by the result's.
      const int da = d[3] * (255 - sa) / 255;
      // Alpha 128 over an opaque pixel gives da = 127 and outA = 255, so 200 over 100 becomes 150.
      const int outA = sa + da;
      const float inverse = 1.0f / static_cast<float>(outA);
      for (int c = 0; c < 3; ++c) {
        d[c] =
            static_cast<std::uint8_t>(static_cast<float>(s[c] * sa + d[c] * da) * inverse + 0.5f);
      }
      d[3] = static_cast<std::uint8_t>(outA);
    }
  }
}

Rgba8 Mix(Rgba8 a, Rgba8 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto lerp = [t](std::uint8_t u, std::uint8_t v) {
    return static_cast<std::uint8_t>(u + (v - u) * t + 0.5f);  // never negative: no lround
  };
  return Rgba8{lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

}  // namespace engine
