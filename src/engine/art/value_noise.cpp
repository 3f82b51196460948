/*
 * Produces smooth, repeating noise from hashed values on a grid. The constructor tables the coarse
 * octaves up front; sampling then blends the four lattice points around a position and sums
 * octaves of doubling frequency and changing weight. Octave and Fractal answer for one point,
 * AddOctaveRow and FractalRow for a whole row with less work per sample. Sampling changes no
 * member, only the caller's buffer.
 */
#include "engine/art/value_noise.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr int kMaxOctaves = 16;
constexpr long long kMaxTable = 1 << 20;  // lattice points per octave table (4 MB)

// A 32-bit integer mix (lowbias32): cheap, well spread, and identical everywhere.
std::uint32_t Mix(std::uint32_t x) {
  // Shifts with xor and odd multipliers can each be undone, so different inputs never give the
  // same output.
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

int Wrap(int i, int period) {
  // The remainder takes the sign of i: -1 % 4 is -1, which becomes 3.
  const int m = i % period;
  return m < 0 ? m + period : m;
}

// Only the rare sample outside the first period pays for a division.
int WrapFast(int i, int period) {
  return i >= 0 && i < period ? i : Wrap(i, period);
}

// std::floor without SSE4.1 is a library call; noise takes millions of these.
int FloorToInt(float v) {
  // The cast cuts towards zero: -1.5 becomes -1, which is above v, so the answer is -2. The value
  // must fit an int.
  const int i = static_cast<int>(v);
  return v < static_cast<float>(i) ? i - 1 : i;
}

// Runs from 0 to 1 with zero slope at both ends, so neighbouring cells meet without a visible
// crease.
float Fade(float t) {
  return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

}  // namespace

ValueNoise::ValueNoise(std::uint32_t seed, int periodX, int periodY, int tabledOctaves)
    : seed(seed), periodX(std::max(1, periodX)), periodY(std::max(1, periodY)) {
  for (int o = 0; o < std::min(tabledOctaves, kMaxOctaves); ++o) {
    const long long w = static_cast<long long>(this->periodX) << o;
    const long long h = static_cast<long long>(this->periodY) << o;
    // Each octave has four times the points of the last, so all finer ones would be too large as
    // well. A 4 x 4 period tables octaves 0 to 8 at most.
    if (w * h > kMaxTable) break;
    std::vector<float>& table = tables.emplace_back(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) table[static_cast<size_t>(y * w + x)] = Hashed(x, y, o);
  }
}

float ValueNoise::Hashed(int ix, int iy, int octave) const {
  // Each octave has its own lattice, so layers do not echo one another.
  const std::uint32_t h =
      Mix(seed ^ Mix(static_cast<std::uint32_t>(ix) ^
                     Mix(static_cast<std::uint32_t>(iy) ^
                         Mix(static_cast<std::uint32_t>(octave) + 0x9e3779b9U))));
  // The top 24 bits fit a float exactly and map to 0 to 1, both ends included.
  return static_cast<float>(h >> 8) * (1.0f / 16777215.0f);
}

float ValueNoise::Octave(float x, float y, int octave) const {
  // The period doubles along with the coordinates the fractal methods pass in, so every octave
  // repeats over the same distance.
  const int px = periodX << octave;
  const int py = periodY << octave;
  const int ix = FloorToInt(x), iy = FloorToInt(y);
  const float fx = static_cast<float>(ix), fy = static_cast<float>(iy);
  const int x0 = WrapFast(ix, px), y0 = WrapFast(iy, py);
  // The last column's neighbour is column 0, which closes the seam: with a period of 4, x = 3.5
  // blends columns 3 and 0.
  const int x1 = x0 + 1 == px ? 0 : x0 + 1, y1 = y0 + 1 == py ? 0 : y0 + 1;
  const float tx = Fade(x - fx), ty = Fade(y - fy);
  const float v00 = Lattice(x0, y0, octave), v10 = Lattice(x1, y0, octave);
  const float v01 = Lattice(x0, y1, octave), v11 = Lattice(x1, y1, octave);
  const float top = v00 + (v10 - v00) * tx;
  const float bottom = v01 + (v11 - v01) * tx;
  return top + (bottom - top) * ty;
}

float ValueNoise::Fractal(float x, float y, int octaves, float persistence) const {
  octaves = std::clamp(octaves, 1, kMaxOctaves);
  float sum = 0, weight = 1, total = 0, scale = 1;
  for (int o = 0; o < octaves; ++o) {
    sum += Octave(x * scale, y * scale, o) * weight;
    total += weight;
    weight *= persistence;
    scale *= 2;
  }
  // Dividing by the weights used keeps the result within 0 to 1; three octaves at 0.5 total 1.75.
  return total > 0 ? sum / total : 0;
}

void ValueNoise::AddOctaveRow(float x0, float dx, float y, int count, int octave, float weight,
                              float* out) const {
  const int px = periodX << octave;
  const int py = periodY << octave;
  const int iy = FloorToInt(y);
  const float ty = Fade(y - static_cast<float>(iy));
  const int y0 = WrapFast(iy, py), y1 = y0 + 1 == py ? 0 : y0 + 1;
  // The row lies between two lattice rows: blend them once per lattice column, then each sample
  // only blends two neighbouring columns.
  std::vector<float> column(static_cast<size_t>(px));
  for (int ix = 0; ix < px; ++ix) {
    const float a = Lattice(ix, y0, octave);
    column[ix] = a + (Lattice(ix, y1, octave) - a) * ty;
  }
  for (int i = 0; i < count; ++i) {
    // Computed from i rather than by repeated adding, so rounding errors do not build up along the
    // row.
    const float x = x0 + dx * static_cast<float>(i);
    const int ix = FloorToInt(x);
    const float tx = Fade(x - static_cast<float>(ix));
    const int c0 = WrapFast(ix, px), c1 = c0 + 1 == px ? 0 : c0 + 1;
    out[i] += (column[c0] + (column[c1] - column[c0]) * tx) * weight;
  }
}

void ValueNoise::FractalRow(float x0, float dx, float y, int count, int octaves, float persistence,
                            float* out) const {
  octaves = std::clamp(octaves, 1, kMaxOctaves);
  // AddOctaveRow adds to what is there, so the row must start at zero.
  std::fill(out, out + count, 0.0f);
  float weight = 1, total = 0, scale = 1;
  for (int o = 0; o < octaves; ++o) {
    AddOctaveRow(x0 * scale, dx * scale, y * scale, count, o, weight, out);
    total += weight;
    weight *= persistence;
    scale *= 2;
  }
  if (total > 0) {
    for (int i = 0; i < count; ++i) out[i] /= total;
  }
}

}  // namespace engine
