// CmCameraLockX: a virtual-camera extension that pins the view's x after the follow stage, so the
// view follows the climber up and down but never sideways.
#pragma once

#include "engine/camera/camera_extension.h"

namespace handhold {

class CmCameraLockX : public engine::CameraExtension {
 public:
  float m_XPosition = 10;  // the x the view keeps; the scene sets it

  void PostPipelineStageCallback(engine::VirtualCamera& virtualCamera, engine::CameraStage stage,
                                 engine::CameraState& state, float deltaTime) override;
};

}  // namespace handhold
