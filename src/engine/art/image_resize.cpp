#include "engine/art/image_resize.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The source pixels each output pixel draws on along one axis: `count` taps from `first`, their
// weights at [i * stride, i * stride + count) of one flat array.
struct Taps {
  std::vector<int> first;
  std::vector<int> count;
  std::vector<float> weights;
  int stride = 0;
};

Taps TapsFor(int from, int to) {
  Taps taps;
  taps.first.resize(static_cast<size_t>(to));
  taps.count.resize(static_cast<size_t>(to));
  const double scale = static_cast<double>(from) / to;
  taps.stride = scale >= 1 ? static_cast<int>(std::ceil(scale)) + 1 : 2;
  taps.weights.assign(static_cast<size_t>(to) * static_cast<size_t>(taps.stride), 0.0f);
  for (int i = 0; i < to; ++i) {
    float* w = &taps.weights[static_cast<size_t>(i) * static_cast<size_t>(taps.stride)];
    int& first = taps.first[static_cast<size_t>(i)];
    int& count = taps.count[static_cast<size_t>(i)];
    if (scale >= 1) {
      // The area [i, i + 1) covers in the source, each source pixel weighted by its overlap.
      const double lo = i * scale;
      const double hi = lo + scale;
      first = static_cast<int>(std::floor(lo));
      const int last = std::min(from - 1, static_cast<int>(std::ceil(hi)) - 1);
      count = last - first + 1;
      for (int s = first; s <= last; ++s) {
        const double overlap = std::min<double>(hi, s + 1) - std::max<double>(lo, s);
        w[s - first] = static_cast<float>(overlap / scale);
      }
    } else {
      // Linear between the two source pixels around the output pixel's centre.
      const double centre = std::clamp((i + 0.5) * scale - 0.5, 0.0, from - 1.0);
      first = std::min(static_cast<int>(std::floor(centre)), std::max(0, from - 2));
      const auto t = static_cast<float>(centre - first);
      count = from > 1 ? 2 : 1;
      w[0] = from > 1 ? 1 - t : 1;
      if (from > 1) w[1] = t;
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

  const auto sw = static_cast<size_t>(source.width);
  const auto w = static_cast<size_t>(width);
  const Taps across = TapsFor(source.width, width);
  const Taps down = TapsFor(source.height, height);

  // Source rows are scaled across once each, as the output rows first need them, into a ring
  // of as many rows as one output row draws on: a few rows in memory instead of the picture.
  const auto ringRows = static_cast<size_t>(down.stride);
  std::vector<float> ring(ringRows * w * 4);
  std::vector<int> ringHolds(ringRows, -1);
  std::vector<float> premultiplied(sw * 4);
  auto rowAcross = [&](int sourceRow) -> const float* {
    const size_t slot = static_cast<size_t>(sourceRow) % ringRows;
    float* out = &ring[slot * w * 4];
    if (ringHolds[slot] == sourceRow) return out;
    ringHolds[slot] = sourceRow;
    const std::uint8_t* in = source.Pixel(0, sourceRow);
    for (size_t x = 0; x < sw; ++x) {
      const float a = in[x * 4 + 3];
      const float k = a / 255.0f;
      premultiplied[x * 4] = in[x * 4] * k;
      premultiplied[x * 4 + 1] = in[x * 4 + 1] * k;
      premultiplied[x * 4 + 2] = in[x * 4 + 2] * k;
      premultiplied[x * 4 + 3] = a;
    }
    for (size_t x = 0; x < w; ++x) {
      const float* weights = &across.weights[x * static_cast<size_t>(across.stride)];
      const float* p = &premultiplied[static_cast<size_t>(across.first[x]) * 4];
      float r = 0, g = 0, b = 0, a = 0;
      for (int k = 0; k < across.count[x]; ++k, p += 4) {
        r += p[0] * weights[k];
        g += p[1] * weights[k];
        b += p[2] * weights[k];
        a += p[3] * weights[k];
      }
      out[x * 4] = r;
      out[x * 4 + 1] = g;
      out[x * 4 + 2] = b;
      out[x * 4 + 3] = a;
    }
    return out;
  };

  Image result = Image::Blank(width, height);
  std::vector<const float*> rows(ringRows);
  for (size_t y = 0; y < static_cast<size_t>(height); ++y) {
    const int count = down.count[y];
    const float* weights = &down.weights[y * static_cast<size_t>(down.stride)];
    for (int k = 0; k < count; ++k) rows[static_cast<size_t>(k)] = rowAcross(down.first[y] + k);
    std::uint8_t* out = result.Pixel(0, static_cast<int>(y));
    for (size_t x = 0; x < w * 4; x += 4) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int k = 0; k < count; ++k) {
        const float* p = rows[static_cast<size_t>(k)] + x;
        r += p[0] * weights[k];
        g += p[1] * weights[k];
        b += p[2] * weights[k];
        a += p[3] * weights[k];
      }
      a = std::clamp(a, 0.0f, 255.0f);
      const float unpremultiply = a > 0 ? 255.0f / a : 0.0f;
      out[x] = static_cast<std::uint8_t>(std::clamp(r * unpremultiply, 0.0f, 255.0f) + 0.5f);
      out[x + 1] = static_cast<std::uint8_t>(std::clamp(g * unpremultiply, 0.0f, 255.0f) + 0.5f);
      out[x + 2] = static_cast<std::uint8_t>(std::clamp(b * unpremultiply, 0.0f, 255.0f) + 0.5f);
      out[x + 3] = static_cast<std::uint8_t>(a + 0.5f);
    }
  }
  return result;
}

}  // namespace engine
