// What a virtual camera computes each tick, stage by stage: where the view sits (the raw position,
// which the follow stage damps from tick to tick), an offset added on top of it for shake (the
// correction, kept apart so shaking never disturbs the damping), and the lens's half-height.
#pragma once

#include "engine/core/vec3.h"

namespace engine {

// The stages of the pipeline, in the order they run; extensions are called after each.
enum class CameraStage { Body, Lens, Noise };

struct CameraState {
  Vec3 rawPosition;
  Vec3 positionCorrection;
  float orthographicSize = 5.0f;

  Vec3 FinalPosition() const { return rawPosition + positionCorrection; }
};

}  // namespace engine
