// CameraBrain: sits on the main camera and, every tick after the updates (late update), runs the
// live virtual camera's pipeline with the scaled delta time and puts the result on the camera: its
// object's position and its orthographic size. The live virtual camera is the enabled one of
// highest priority; between equals, the one enabled last. With none live the camera is left alone.
#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class CameraBrain : public Component {
 public:
  // The virtual camera driving the view now, or nullptr.
  VirtualCamera* ActiveVirtualCamera() const;
  // The live virtual camera of the main camera's brain, or nullptr (no main camera, no brain, or
  // nothing live).
  static VirtualCamera* LiveVirtualCamera(const Engine& engine);

 protected:
  void LateUpdate() override;

 private:
  Ref<VirtualCamera> lastLive;
};

}  // namespace engine
