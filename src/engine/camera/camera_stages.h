// The settings of a virtual camera's stages and the pure maths of each, kept apart from the
// component so they can be tested on their own.
//
// Follow: the view keeps `followOffset` from its target; `damping` (seconds, per axis) is how long
// it takes to close 99 % of a gap, 0 to stay locked on.
// Lens: the orthographic half-height.
// Noise: a shake of `amplitudeGain` x the profile's amplitude (world units) per axis, moving
// through smooth noise at `frequencyGain` x the profile's frequency (cycles per second).
#pragma once

#include "engine/core/vec3.h"

namespace engine {

struct FollowStage {
  Vec3 followOffset{0, 0, -10};
  Vec3 damping{1, 1, 1};
};

struct LensSettings {
  float orthographicSize = 5.0f;
};

struct NoiseProfile {
  Vec3 amplitude{0.1f, 0.1f, 0};
  Vec3 frequency{2, 2, 0};
};

struct NoiseStage {
  float amplitudeGain = 1.0f;
  float frequencyGain = 1.0f;
  NoiseProfile profile;
};

// The share of a gap closed in dt seconds with this damping: 1 - 0.01^(dt / damping).
float DampFraction(float damping, float dt);
// The raw position after dt: from `current`, towards target + offset, damped per axis.
Vec3 FollowStep(const FollowStage& stage, Vec3 current, Vec3 target, float dt);
// The shake offset at noise time `t` (seconds already scaled by the frequency gain).
Vec3 NoiseOffset(const NoiseStage& stage, double t);

}  // namespace engine
