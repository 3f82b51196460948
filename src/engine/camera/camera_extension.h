// CameraExtension: a component beside a VirtualCamera that adjusts the camera's state after each
// stage of its pipeline, e.g. pinning x after the follow stage so the view only tracks vertically.
// Every enabled extension on the virtual camera's object is called, in component order.
#pragma once

#include "engine/camera/camera_state.h"
#include "engine/core/component.h"

namespace engine {

class VirtualCamera;

class CameraExtension : public Component {
 public:
  virtual void PostPipelineStageCallback(VirtualCamera& virtualCamera, CameraStage stage,
                                         CameraState& state, float deltaTime) = 0;
};

}  // namespace engine
