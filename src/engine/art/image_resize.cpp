#include "engine/art/image_resize.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The source pixels one output pixel draws on along one axis, with their weights.
struct Tap {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Tap> TapsFor(int from, int to) {
  std::vector<Tap> taps(static_cast<size_t>(to));
  const double scale = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    Tap& tap = taps[static_cast<size_t>(i)];
    if (scale >= 1) {
      // The area [i, i + 1) covers in the source, each source pixel weighted by its overlap.
      const double lo = i * scale;
      const double hi = lo + scale;
      tap.first = static_cast<int>(std::floor(lo));
      const int last = std::min(from - 1, static_cast<int>(std::ceil(hi)) - 1);
      for (int s = tap.first; s <= last; ++s) {
        const double overlap = std::min<double>(hi, s + 1) - std::max<double>(lo, s);
        tap.weights.push_back(static_cast<float>(overlap / scale));
      }
    } else {
      // Linear between the two source pixels around the output pixel's centre.
      const double centre = std::clamp((i + 0.5) * scale - 0.5, 0.0, from - 1.0);
      tap.first = std::min(static_cast<int>(std::floor(centre)), std::max(0, from - 2));
      const auto t = static_cast<float>(centre - tap.first);
      tap.weights = from > 1 ? std::vector<float>{1 - t, t} : std::vector<float>{1};
    }
  }
  return taps;
}

}  // namespace

Image ResizeImage(const Image& source, int width, int height) {
  if (source.Empty()) return {};
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == source.width && height == source.height) return source;

  const size_t sw = static_cast<size_t>(source.width);
  const size_t sh = static_cast<size_t>(source.height);
  std::vector<float> premultiplied(sw * sh * 4);
  for (size_t p = 0; p < sw * sh; ++p) {
    const float a = source.rgba[p * 4 + 3] / 255.0f;
    for (size_t c = 0; c < 3; ++c) premultiplied[p * 4 + c] = source.rgba[p * 4 + c] * a;
    premultiplied[p * 4 + 3] = source.rgba[p * 4 + 3];
  }

  // Rows first, then columns.
  const std::vector<Tap> across = TapsFor(source.width, width);
  const size_t w = static_cast<size_t>(width);
  std::vector<float> rows(w * sh * 4, 0.0f);
  for (size_t y = 0; y < sh; ++y) {
    for (size_t x = 0; x < w; ++x) {
      const Tap& tap = across[x];
      float* out = &rows[(y * w + x) * 4];
      for (size_t k = 0; k < tap.weights.size(); ++k) {
        const float* in = &premultiplied[(y * sw + static_cast<size_t>(tap.first) + k) * 4];
        for (size_t c = 0; c < 4; ++c) out[c] += in[c] * tap.weights[k];
      }
    }
  }
  const std::vector<Tap> down = TapsFor(source.height, height);
  Image result = Image::Blank(width, height);
  for (size_t y = 0; y < static_cast<size_t>(height); ++y) {
    const Tap& tap = down[y];
    for (size_t x = 0; x < w; ++x) {
      float sum[4] = {0, 0, 0, 0};
      for (size_t k = 0; k < tap.weights.size(); ++k) {
        const float* in = &rows[((static_cast<size_t>(tap.first) + k) * w + x) * 4];
        for (size_t c = 0; c < 4; ++c) sum[c] += in[c] * tap.weights[k];
      }
      std::uint8_t* out = &result.rgba[(y * w + x) * 4];
      const float a = std::clamp(sum[3], 0.0f, 255.0f);
      out[3] = static_cast<std::uint8_t>(std::lround(a));
      for (size_t c = 0; c < 3; ++c) {
        const float straight = a > 0 ? sum[c] / (a / 255.0f) : 0.0f;
        out[c] = static_cast<std::uint8_t>(std::lround(std::clamp(straight, 0.0f, 255.0f)));
      }
    }
  }
  return result;
}

}  // namespace engine
