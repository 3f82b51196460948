// PeriodicShake: shakes the view every few seconds through the noise stage of the virtual camera
// on its object: a burst at full gain that dies away, then calm until the next one. Disabling
// the component stills the camera at once (the showcase's toggle does that). Scaled time, so a
// paused game holds still.
#pragma once

#include "engine/core/component.h"

namespace engine {
struct NoiseStage;
}

namespace handhold {

class PeriodicShake : public engine::Component {
 public:
  float interval = 3.0f;  // seconds from the start of one shake to the next
  float duration = 0.6f;  // seconds each shake lasts
  float peakGain = 1.0f;  // amplitude gain at the start of a shake

  // Amplitude gain `seconds` after the first shake began.
  float GainAt(float seconds) const;
  // Whether the camera is shaking now.
  bool IsShaking() const { return shaking; }

 protected:
  void OnDisable() override;
  void Update() override;

 private:
  engine::NoiseStage* Noise() const;
  float elapsed = 0;
  bool shaking = false;
};

}  // namespace handhold
