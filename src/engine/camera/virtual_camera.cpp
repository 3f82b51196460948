/*
 * Computes one virtual camera's state from its target, lens and noise, letting extensions change
 * it after each stage. The raw position carries over between runs as the start of the next damping
 * step, while the correction is rebuilt each time. Enabling or snapping drops that history.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_extension.h"
#include "engine/core/live_registry.h"
#include "engine/core/transform.h"

namespace engine {

namespace {
// Shared by all virtual cameras, so activation orders can be compared; the first enabled gets 1.
std::uint64_t nextActivation = 0;
}  // namespace

FollowStage& VirtualCamera::AddFollowStage(FollowStage stage) {
  followStage = stage;
  return *followStage;
}

NoiseStage& VirtualCamera::AddNoiseStage(NoiseStage stage) {
  noiseStage = stage;
  return *noiseStage;
}

void VirtualCamera::OnEnable() {
  activationOrder = ++nextActivation;
  hasPreviousState = false;
}

void VirtualCamera::OnLiveChanged(bool live) {
  LiveRegistry<VirtualCamera>::Of(GetEngine()).Update(*this, live);
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
  Transform& transform = GetTransform();
  // Body. Without a previous state there is nothing to damp from.
  SceneObject* target = follow.Get();
  if (followStage && target) {
    const Vec3 targetPosition = target->GetTransform().Position();
    // Damping starts from the last raw position, including what extensions did to it.
    state.rawPosition = hasPreviousState
                            ? FollowStep(*followStage, state.rawPosition, targetPosition, deltaTime)
                            : targetPosition + followStage->followOffset;
  } else {
    // If the target is lost, this object still stands where the last run put it, so the view holds
    // still.
    state.rawPosition = transform.Position();
  }
  // Cleared before the first extensions run, so offsets do not pile up from tick to tick but
  // corrections made in this run add together.
  state.positionCorrection = {};
  RunExtensions(CameraStage::Body, deltaTime);

  state.orthographicSize = lens.orthographicSize;
  RunExtensions(CameraStage::Lens, deltaTime);

  if (noiseStage) {
    // Summing scaled steps keeps the shake continuous when the gain changes: going from 1 to 2
    // after 10 s moves on from 10, where multiplying the total would jump to 20.
    noiseTime += static_cast<double>(deltaTime) * noiseStage->frequencyGain;
    state.positionCorrection += NoiseOffset(*noiseStage, noiseTime);
  }
  RunExtensions(CameraStage::Noise, deltaTime);

  transform.SetPosition(state.rawPosition);
  hasPreviousState = true;
}

void VirtualCamera::RunExtensions(CameraStage stage, float deltaTime) {
  for (CameraExtension* extension : GetObject().GetComponents<CameraExtension>()) {
    if (extension->IsActiveAndEnabled()) {
      extension->PostPipelineStageCallback(*this, stage, state, deltaTime);
    }
  }
}

}  // namespace engine
