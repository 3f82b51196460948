/*
 * Gives transparent pixels that border visible ones the average colour of those neighbours. One
 * shared walk finds the pixels and works out the colours, and hands each result to a callback. One
 * entry point writes back into the picture itself, after measuring its visible area; the other
 * writes into a caller's ARGB buffer and relies on the area it is given.
 */
#include "engine/render/alpha_bleed.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Calls paint(x, y, r, g, b) for every transparent pixel within one of `visible` that has a
// visible neighbour, with the average colour of those neighbours, all read from `source`.
template <typename Paint>
void ForEachBledPixel(const Image& source, const VisibleArea& visible, Paint paint) {
  if (source.Empty() || visible.Empty()) return;
  const int w = source.width;
  const int h = source.height;
  const std::uint8_t* pixels = source.rgba.data();
  auto at = [&](int x, int y) { return pixels + (static_cast<size_t>(y) * w + x) * 4; };
  // One pixel wider than the visible area on each side, since a pixel just outside can still touch
  // a visible one; clamped to the picture.
  const int x0 = std::max(visible.x0 - 1, 0), x1 = std::min(visible.x1 + 1, w);
  const int y0 = std::max(visible.y0 - 1, 0), y1 = std::min(visible.y1 + 1, h);
  for (int y = y0; y < y1; ++y) {
    const int ny0 = std::max(y - 1, 0), ny1 = std::min(y + 1, h - 1);
    for (int x = x0; x < x1; ++x) {
      // Visible pixels keep their own colour.
      if (at(x, y)[3] != 0) continue;
      const int nx0 = std::max(x - 1, 0), nx1 = std::min(x + 1, w - 1);
      int sum[3] = {0, 0, 0};
      int count = 0;
      for (int ny = ny0; ny <= ny1; ++ny) {
        for (int nx = nx0; nx <= nx1; ++nx) {
          const std::uint8_t* n = at(nx, ny);
          // This also skips the centre pixel, whose alpha is known to be 0.
          if (n[3] == 0) continue;
          sum[0] += n[0];
          sum[1] += n[1];
          sum[2] += n[2];
          ++count;
        }
      }
      // No visible neighbour means no colour to take, and the check prevents a division by zero
      // below. Averages round down: 200 and 101 give 150.
      if (count == 0) continue;
      paint(x, y, static_cast<std::uint8_t>(sum[0] / count),
            static_cast<std::uint8_t>(sum[1] / count), static_cast<std::uint8_t>(sum[2] / count));
    }
  }
}

VisibleArea FindVisibleArea(const Image& image) {
  // Starts inside out, so the first visible pixel sets all four edges. With none, the area stays
  // inverted and is returned as all zeros.
  VisibleArea area{image.width, image.height, 0, 0};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.Pixel(x, y)[3] == 0) continue;
      area.x0 = std::min(area.x0, x);
      // x1 and y1 are exclusive, hence the + 1.
      area.x1 = std::max(area.x1, x + 1);
      area.y0 = std::min(area.y0, y);
      area.y1 = std::max(area.y1, y + 1);
    }
  }
  return area.Empty() ? VisibleArea{} : area;
}

}  // namespace

void BleedTransparentEdges(Image& image) {
  // Read from a copy so a freshly bled pixel does not feed its neighbours in the same pass.
  const Image source = image;
  ForEachBledPixel(source, FindVisibleArea(source),
                   [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
                     // p[3] is left alone, so the pixel stays transparent.
                     std::uint8_t* p = image.Pixel(x, y);
                     p[0] = r;
                     p[1] = g;
                     p[2] = b;
                   });
}

void BleedTransparentEdgesInto(const Image& source, const VisibleArea& visible,
                               std::uint32_t* argb) {
  const int w = source.width;
  ForEachBledPixel(
      source, visible, [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        // The top byte, alpha, comes out as 0, so the whole word can be overwritten.
        argb[static_cast<size_t>(y) * w + x] =
            static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | b;
      });
}

}  // namespace engine
