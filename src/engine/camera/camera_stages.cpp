#include "engine/camera/camera_stages.h"

#include <cmath>

#include "engine/camera/smooth_noise.h"

namespace engine {

namespace {
constexpr float kLn100 = 4.60517019f;  // -ln(0.01): damping closes 99 % of the gap

// Noise curves of different axes start far apart, so they are unrelated.
constexpr float kChannelOffset[3] = {0.0f, 37.31f, 71.93f};
}  // namespace

float DampFraction(float damping, float dt) {
  // No damping means locked on, even in a paused tick.
  if (damping <= 0.0f) return 1.0f;
  if (dt <= 0.0f) return 0.0f;
  return 1.0f - std::exp(-kLn100 * dt / damping);
}

Vec3 FollowStep(const FollowStage& stage, Vec3 current, Vec3 target, float dt) {
  const Vec3 desired = target + stage.followOffset;
  const Vec3 gap = desired - current;
  return {current.x + gap.x * DampFraction(stage.damping.x, dt),
          current.y + gap.y * DampFraction(stage.damping.y, dt),
          current.z + gap.z * DampFraction(stage.damping.z, dt)};
}

Vec3 NoiseOffset(const NoiseStage& stage, double t) {
  if (stage.amplitudeGain == 0.0f) return {};
  const NoiseProfile& p = stage.profile;
  // Wrapped so the float noise input keeps its precision over hours of play (the curve jumps once
  // every 65536 cycles, hours apart).
  auto axis = [&](float amplitude, float frequency, int channel) {
    if (amplitude == 0.0f || frequency == 0.0f) return 0.0f;
    const double phase = std::fmod(t * frequency, 65536.0);
    return amplitude * stage.amplitudeGain *
           SmoothNoise(static_cast<float>(phase) + kChannelOffset[channel],
                       static_cast<std::uint32_t>(channel));
  };
  return {axis(p.amplitude.x, p.frequency.x, 0), axis(p.amplitude.y, p.frequency.y, 1),
          axis(p.amplitude.z, p.frequency.z, 2)};
}

}  // namespace engine
