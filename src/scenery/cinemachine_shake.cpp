/*
 * Drives the noise stage's amplitude gain from static timer state shared by the whole class.
 * ShakeCamera sets the gain and restarts the timer; Update then lowers the gain and counts down
 * until it writes zero.
 */
#include "scenery/cinemachine_shake.h"

#include <spdlog/spdlog.h>

#include "engine/camera/virtual_camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace handhold {

engine::Ref<engine::VirtualCamera> CinemachineShake::virtualCamera;
float CinemachineShake::shakeTimer = 0;
float CinemachineShake::shakeTimerTotal = 0;
float CinemachineShake::startingIntensity = 0;

engine::NoiseStage* CinemachineShake::cinemachineBasicMultiChannelPerlin() {
  engine::VirtualCamera* camera = virtualCamera.Get();
  return camera ? camera->GetNoiseStage() : nullptr;
}

void CinemachineShake::Awake() {
  virtualCamera = GetObject().GetComponent<engine::VirtualCamera>();
  if (!virtualCamera) {
    spdlog::error("CinemachineShake on {}: no VirtualCamera on the object; hits will not shake",
                  GetObject().Name());
  } else if (!cinemachineBasicMultiChannelPerlin()) {
    spdlog::error(
        "CinemachineShake on {}: the virtual camera has no noise stage; hits will not "
        "shake",
        GetObject().Name());
  }
}

void CinemachineShake::ShakeCamera(float duration, float amount) {
  if (engine::NoiseStage* noise = cinemachineBasicMultiChannelPerlin()) {
    // The per-frame fade only runs while time is left, so a shake with none would never end.
    noise->amplitudeGain = duration > 0 ? amount : 0;
  }
  shakeTimer = duration;
  shakeTimerTotal = duration;
  startingIntensity = amount;
}

void CinemachineShake::Update() {
  if (shakeTimer <= 0) return;
  engine::NoiseStage* noise = cinemachineBasicMultiChannelPerlin();
  if (smoothOverTime && noise) {
    // The early return guarantees a positive timer, so the total is not zero here. For amount 2
    // over 0.5 s, 0.25 s left gives t = 0.5 and gain 1.
    const float t = 1 - shakeTimer / shakeTimerTotal;
    noise->amplitudeGain = startingIntensity + (0 - startingIntensity) * t;
  }
  shakeTimer -= GetTime().DeltaTime();
  // The fade above used the time left before this frame's step, so it stops short of zero; this
  // write ends the shake, and also ends an unfaded one.
  if (shakeTimer <= 0 && noise) noise->amplitudeGain = 0;
}

}  // namespace handhold
