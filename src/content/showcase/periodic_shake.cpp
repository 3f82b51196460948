/*
 * Each update adds the frame's time to a running clock, turns it into a gain and writes that to
 * the noise stage. Disabling leaves the clock alone, so enabling again resumes the cycle where it
 * stopped.
 */
#include "content/showcase/periodic_shake.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/camera/virtual_camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace handhold {

float PeriodicShake::GainAt(float seconds) const {
  if (interval <= 0 || duration <= 0 || seconds < 0) return 0;
  // Folds the clock into one cycle. With the defaults, 3.3 s gives phase 0.3, half of the 0.6, so
  // the gain is 1 * 0.5 * 0.5 = 0.25.
  const float phase = std::fmod(seconds, interval);
  if (phase >= duration) return 0;
  // Quadratic die-away: a sharp knock that settles, like a hit.
  const float left = 1 - phase / duration;
  return peakGain * left * left;
}

engine::NoiseStage* PeriodicShake::Noise() const {
  auto* camera = GetObject().GetComponent<engine::VirtualCamera>();
  return camera ? camera->GetNoiseStage() : nullptr;
}

void PeriodicShake::Update() {
  engine::NoiseStage* noise = Noise();
  if (!noise) {
    spdlog::error("PeriodicShake on {}: no virtual camera with a noise stage; add one",
                  GetObject().Name());
    SetEnabled(false);
    return;
  }
  elapsed += GetTime().DeltaTime();
  noise->amplitudeGain = GainAt(elapsed);
  shaking = noise->amplitudeGain > 0;
}

void PeriodicShake::OnDisable() {
  if (engine::NoiseStage* noise = Noise()) noise->amplitudeGain = 0;
  shaking = false;
}

}  // namespace handhold
