#include "engine/art/rock_texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/art/image_blend.h"
#include "engine/art/value_noise.h"

namespace engine {

namespace {

constexpr float kCrackWidth = 0.05f;  // ridge band of the crack noise that counts as a crack
constexpr int kGrainScale = 24;       // grain cells per coarse cell

}  // namespace

std::string RockTexture::Recipe() const {
  return fmt::format(
      "rock seed={} light={} dark={} cells={}x{} octaves={} contrast={} layers={} strata={} "
      "cracks={} grain={} levels={}",
      seed, light.ToHex(), dark.ToHex(), cellsX, cellsY, octaves, contrast, layers, strata, cracks,
      grain, levels);
}

Image RockTexture::Draw(int width, int height) const {
  if (width <= 0 || height <= 0) return {};
  // Separate seeds per feature so tuning one does not reshuffle the others.
  const ValueNoise base(seed, cellsX, cellsY);
  const ValueNoise warp(seed + 1, cellsX, cellsY);
  const ValueNoise crack(seed + 2, cellsX * 2, cellsY * 2);
  const ValueNoise fine(seed + 3, cellsX * kGrainScale, cellsY * kGrainScale);
  const Rgba8 crackColour = Mix(dark, Rgba8{0, 0, 0, dark.a}, 0.35f);
  Image image = Image::Blank(width, height);
  for (int y = 0; y < height; ++y) {
    const float v = (y + 0.5f) / height;
    for (int x = 0; x < width; ++x) {
      const float u = (x + 0.5f) / width;
      const float bx = u * cellsX, by = v * cellsY;
      float t = 0.5f + (base.Fractal(bx, by, octaves, 0.55f) - 0.5f) * contrast;
      if (strata > 0 && layers > 0) {
        const float bend = (warp.Fractal(bx, by, 2, 0.5f) - 0.5f) * 1.6f;
        t += strata * 0.5f * std::sin(2 * std::numbers::pi_v<float> * (layers * v + bend));
      }
      if (grain > 0)
        t += (fine.At(u * cellsX * kGrainScale, v * cellsY * kGrainScale) - 0.5f) * 2 * grain;
      t = std::clamp(t, 0.0f, 1.0f);
      if (levels > 1) t = std::min(std::floor(t * levels), levels - 1.0f) / (levels - 1);
      Rgba8 c = Mix(dark, light, t);
      if (cracks > 0) {
        const float ridge =
            std::fabs(crack.Fractal(u * cellsX * 2, v * cellsY * 2, 3, 0.5f) * 2 - 1);
        if (ridge < kCrackWidth) c = Mix(c, crackColour, cracks * (1 - ridge / kCrackWidth));
      }
      std::uint8_t* p = image.Pixel(x, y);
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  }
  return image;
}

}  // namespace engine
