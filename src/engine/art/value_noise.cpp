#include "engine/art/value_noise.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A 32-bit integer mix (lowbias32): cheap, well spread, and identical everywhere.
std::uint32_t Mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

int Wrap(int i, int period) {
  const int m = i % period;
  return m < 0 ? m + period : m;
}

float Fade(float t) {
  return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

}  // namespace

ValueNoise::ValueNoise(std::uint32_t seed, int periodX, int periodY)
    : seed(seed), periodX(std::max(1, periodX)), periodY(std::max(1, periodY)) {}

float ValueNoise::Lattice(int ix, int iy, int octave) const {
  // Each octave has its own lattice, so layers do not echo one another.
  const std::uint32_t h =
      Mix(seed ^ Mix(static_cast<std::uint32_t>(ix) ^
                     Mix(static_cast<std::uint32_t>(iy) ^
                         Mix(static_cast<std::uint32_t>(octave) + 0x9e3779b9U))));
  return static_cast<float>(h >> 8) * (1.0f / 16777215.0f);
}

float ValueNoise::Octave(float x, float y, int octave) const {
  const int px = periodX << octave;
  const int py = periodY << octave;
  const float fx = std::floor(x), fy = std::floor(y);
  const int x0 = Wrap(static_cast<int>(fx), px), y0 = Wrap(static_cast<int>(fy), py);
  const int x1 = Wrap(x0 + 1, px), y1 = Wrap(y0 + 1, py);
  const float tx = Fade(x - fx), ty = Fade(y - fy);
  const float top =
      Lattice(x0, y0, octave) + (Lattice(x1, y0, octave) - Lattice(x0, y0, octave)) * tx;
  const float bottom =
      Lattice(x0, y1, octave) + (Lattice(x1, y1, octave) - Lattice(x0, y1, octave)) * tx;
  return top + (bottom - top) * ty;
}

float ValueNoise::Fractal(float x, float y, int octaves, float persistence) const {
  octaves = std::clamp(octaves, 1, 16);
  float sum = 0, weight = 1, total = 0, scale = 1;
  for (int o = 0; o < octaves; ++o) {
    sum += Octave(x * scale, y * scale, o) * weight;
    total += weight;
    weight *= persistence;
    scale *= 2;
  }
  return total > 0 ? sum / total : 0;
}

}  // namespace engine
