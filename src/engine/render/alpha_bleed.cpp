#include "engine/render/alpha_bleed.h"

#include <vector>

namespace engine {

void BleedTransparentEdges(Image& image) {
  if (image.Empty()) return;
  const int w = image.width;
  const int h = image.height;
  // Read from a copy so a freshly bled pixel does not feed its neighbours in the same pass.
  const std::vector<std::uint8_t> source = image.rgba;
  auto at = [&](int x, int y) { return source.data() + (static_cast<size_t>(y) * w + x) * 4; };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (at(x, y)[3] != 0) continue;
      int sum[3] = {0, 0, 0};
      int count = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const std::uint8_t* n = at(nx, ny);
          if (n[3] == 0) continue;
          for (int c = 0; c < 3; ++c) sum[c] += n[c];
          ++count;
        }
      }
      if (count == 0) continue;
      std::uint8_t* p = image.Pixel(x, y);
      for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(sum[c] / count);
    }
  }
}

}  // namespace engine
