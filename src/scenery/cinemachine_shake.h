// CinemachineShake: shakes the view on a hit by raising the noise stage of the virtual camera it
// sits beside, then letting it fade to nothing over the shake's duration in game time (so a
// paused game holds the shake). The shake is class-wide: anyone calls ShakeCamera without a
// reference, and a new shake replaces the one in progress.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class VirtualCamera;
struct NoiseStage;
}  // namespace engine

namespace handhold {

class CinemachineShake : public engine::Component {
 public:
  // The virtual camera on this component's object, found when it wakes.
  static engine::Ref<engine::VirtualCamera> virtualCamera;
  static float shakeTimer;
  static float shakeTimerTotal;
  static float startingIntensity;

  bool smoothOverTime = true;  // fade the gain out; otherwise hold it and cut to 0 at the end

  // The noise stage of virtualCamera, looked up on each use so it never outlives the camera;
  // nullptr without a camera or a noise stage.
  static engine::NoiseStage* cinemachineBasicMultiChannelPerlin();

  static void ShakeCamera(float duration, float amount);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace handhold
