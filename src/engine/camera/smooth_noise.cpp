#include "engine/camera/smooth_noise.h"

#include <cmath>

namespace engine {

namespace {
// A well-mixed 32-bit hash of a lattice point and channel (the finaliser of a common integer hash).
std::uint32_t Hash(std::int32_t i, std::uint32_t channel) {
  std::uint32_t h =
      static_cast<std::uint32_t>(i) * 0x9E3779B1u ^ (channel * 0x85EBCA77u + 0x165667B1u);
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// The slope at a lattice point, uniform in -1..1.
float Gradient(std::int32_t i, std::uint32_t channel) {
  return static_cast<float>(Hash(i, channel) >> 8) * (2.0f / 16777215.0f) - 1.0f;
}
}  // namespace

float SmoothNoise(float x, std::uint32_t channel) {
  const float cell = std::floor(x);
  const auto i = static_cast<std::int32_t>(cell);
  const float t = x - cell;
  // Quintic fade: the curve and its first two derivatives are continuous across cells.
  const float fade = t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
  const float a = Gradient(i, channel) * t;
  const float b = Gradient(i + 1, channel) * (t - 1.0f);
  // One-dimensional gradient noise peaks near +-0.5; doubling brings it to about +-1.
  return 2.0f * (a + (b - a) * fade);
}

}  // namespace engine
