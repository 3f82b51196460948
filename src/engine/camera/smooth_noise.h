// Smooth noise for camera shake: one-dimensional gradient noise, continuous with a continuous
// slope, about -1..1, and 0 at every whole number. Each channel is an independent curve, so x and
// y shake differently. Pure arithmetic on a hash: the same input gives the same output on every
// machine, so a shaken camera does not make runs diverge.
#pragma once

#include <cstdint>

namespace engine {

float SmoothNoise(float x, std::uint32_t channel);

}  // namespace engine
