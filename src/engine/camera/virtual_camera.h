// VirtualCamera: a description of how the view should move, which the CameraBrain on the main
// camera applies while this one is live (the enabled one of highest priority). Each tick its
// pipeline runs:
//
//   Body   with a follow stage and a target: damped towards the target plus the follow offset;
//          otherwise the view stays at this object's position;
//   Lens   the orthographic half-height;
//   Noise  with a noise stage: a smooth shake added as a correction on top of the position;
//
// and after each stage every enabled CameraExtension on this object may adjust the state. The
// object itself is moved to the resulting raw position (without the shake), so whoever reads it
// sees where the view is.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/camera/camera_stages.h"
#include "engine/camera/camera_state.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace engine {

class VirtualCamera : public Component {
 public:
  Ref<SceneObject> follow;  // the target of the follow stage
  int priority = 10;
  LensSettings lens;

  // The stages a scene gives this camera; nullptr when it has none.
  FollowStage* GetFollowStage() { return followStage ? &*followStage : nullptr; }
  NoiseStage* GetNoiseStage() { return noiseStage ? &*noiseStage : nullptr; }
  FollowStage& AddFollowStage(FollowStage stage = {});
  NoiseStage& AddNoiseStage(NoiseStage stage = {});

  // The state of the last pipeline run.
  const CameraState& State() const { return state; }
  // Runs the pipeline for dt seconds. The first run after enabling (or after Snap) goes straight
  // to the target without damping.
  void UpdateCameraState(float deltaTime);
  // The next run jumps to its target instead of damping (after a teleport or a scene start).
  void Snap() { hasPreviousState = false; }

  // Orders live cameras of equal priority: the most recently enabled wins.
  std::uint64_t ActivationOrder() const { return activationOrder; }

 protected:
  void OnEnable() override;
  void OnLiveChanged(bool live) override;

 private:
  void RunExtensions(CameraStage stage, float deltaTime);

  std::optional<FollowStage> followStage;
  std::optional<NoiseStage> noiseStage;
  CameraState state;
  double noiseTime = 0;
  bool hasPreviousState = false;
  std::uint64_t activationOrder = 0;
};

}  // namespace engine
