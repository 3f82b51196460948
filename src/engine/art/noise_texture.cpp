/*
 * Samples tiling fractal noise a row at a time, possibly on several threads, and tints it between
 * two colours. Recipe spells every field, so a new setting belongs there too.
 */
#include "engine/art/noise_texture.h"

#include <fmt/format.h>

#include <vector>

#include "engine/art/image_blend.h"
#include "engine/art/parallel_rows.h"
#include "engine/art/value_noise.h"

namespace engine {

std::string NoiseTexture::Recipe() const {
  return fmt::format(
      "noise seed={} cells={}x{} octaves={} persistence={} contrast={} low={} high={}", seed,
      cellsX, cellsY, octaves, persistence, contrast, low.ToHex(), high.ToHex());
}

Image NoiseTexture::Draw(int width, int height) const {
  if (width <= 0 || height <= 0) return {};
  const ValueNoise noise(seed, cellsX, cellsY, octaves);
  Image image = Image::Blank(width, height);
  // Lattice cells per pixel: 8 cells over 256 pixels is 0.03125.
  const float sx = static_cast<float>(cellsX) / width, sy = static_cast<float>(cellsY) / height;
  ForEachRow(width, height, [&](int y) {
    // Each call has its own buffer because rows may run at the same time.
    std::vector<float> row(width);
    noise.FractalRow(0.5f * sx, sx, (y + 0.5f) * sy, width, octaves, persistence, row.data());
    for (int x = 0; x < width; ++x) {
      // At contrast 2 a noise of 0.6 becomes 0.7; Mix clamps what leaves 0 to 1.
      const Rgba8 c = Mix(low, high, 0.5f + (row[x] - 0.5f) * contrast);
      std::uint8_t* p = image.Pixel(x, y);
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  });
  return image;
}

}  // namespace engine
