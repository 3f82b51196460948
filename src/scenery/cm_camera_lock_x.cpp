/*
 * Overwrites x once the Body stage has run, leaving y, z and the other stages' results alone.
 */
#include "scenery/cm_camera_lock_x.h"

namespace handhold {

void CmCameraLockX::PostPipelineStageCallback(engine::VirtualCamera&, engine::CameraStage stage,
                                              engine::CameraState& state, float) {
  if (stage == engine::CameraStage::Body) state.rawPosition.x = m_XPosition;
}

}  // namespace handhold
