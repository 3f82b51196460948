/*
 * Paints rock one row at a time from four noise fields. Each field in use fills a row buffer, then
 * a pixel's tone goes through contrast, strata, grain, clamping and banding before it becomes a
 * colour, and cracks are blended over that. The row callbacks own their buffers and write only
 * their own row, so the order of rows does not matter.
 */
#include "engine/art/rock_texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/art/image_blend.h"
#include "engine/art/parallel_rows.h"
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
  const ValueNoise base(seed, cellsX, cellsY, octaves);
  const ValueNoise warp(seed + 1, cellsX, cellsY, 2);
  const ValueNoise crack(seed + 2, cellsX * 2, cellsY * 2, 3);
  const ValueNoise fine(seed + 3, cellsX * kGrainScale, cellsY * kGrainScale);
  const Rgba8 crackColour = Mix(dark, Rgba8{0, 0, 0, dark.a}, 0.35f);
  Image image = Image::Blank(width, height);
  const float du = 1.0f / width;
  ForEachRow(width, height, [&](int y) {
    const float v = (y + 0.5f) / height;
    // Samples sit at pixel centres and the row spans cellsX whole cells, one noise period, so the
    // right edge runs on into the left.
    const float u0 = 0.5f * du;
    std::vector<float> tone(width), bend(width), ridge(width), jitter(width);
    base.FractalRow(u0 * cellsX, du * cellsX, v * cellsY, width, octaves, 0.55f, tone.data());
    if (strata > 0 && layers > 0) {
      warp.FractalRow(u0 * cellsX, du * cellsX, v * cellsY, width, 2, 0.5f, bend.data());
    }
    if (cracks > 0) {
      crack.FractalRow(u0 * cellsX * 2, du * cellsX * 2, v * cellsY * 2, width, 3, 0.5f,
                       ridge.data());
    }
    if (grain > 0) {
      const float g = static_cast<float>(kGrainScale);
      fine.FractalRow(u0 * cellsX * g, du * cellsX * g, v * cellsY * g, width, 1, 1, jitter.data());
    }
    for (int x = 0; x < width; ++x) {
      float t = 0.5f + (tone[x] - 0.5f) * contrast;
      if (strata > 0 && layers > 0) {
        const float shift = (bend[x] - 0.5f) * 1.6f;
        // A whole number of layers completes whole sine waves from top to bottom; the warp moves
        // the phase by up to 0.8 of a wave either way.
        t += strata * 0.5f * std::sin(2 * std::numbers::pi_v<float> * (layers * v + shift));
      }
      if (grain > 0) t += (jitter[x] - 0.5f) * 2 * grain;
      t = std::clamp(t, 0.0f, 1.0f);
      // With 4 levels, 0.6 becomes floor(2.4) / 3 = 0.67; the min keeps a tone of 1 in the top
      // band.
      if (levels > 1) t = std::min(std::floor(t * levels), levels - 1.0f) / (levels - 1);
      Rgba8 c = Mix(dark, light, t);
      if (cracks > 0) {
        // Zero where the noise crosses 0.5, the middle of a crack. Noise of 0.51 gives r = 0.02,
        // so 60% of the crack strength.
        const float r = std::fabs(ridge[x] * 2 - 1);
        if (r < kCrackWidth) c = Mix(c, crackColour, cracks * (1 - r / kCrackWidth));
      }
      std::uint8_t* p = image.Pixel(x, y);
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  });
  return image;
}

}  // namespace engine
