// Camera: the component that views the world. Its object's position is the centre of the view,
// orthographicSize the half-height in world units; the width follows the target's aspect. The
// first active camera is the main camera: the one the render pass draws with and the one touches
// convert through.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/render/color.h"
#include "engine/render/orthographic_camera.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;
  Color backgroundColor = Color::FromHex(0x9FD8FF);  // sky, behind anything not drawn

  // The view for the render target's current size.
  OrthographicCamera View() const;
  // Pixels with the origin at the bottom-left, as touches arrive.
  Vec2 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  // Width over height of the render target.
  float Aspect() const { return View().Aspect(); }

  // The first active, enabled camera, or nullptr.
  static Camera* Main(const Engine& engine);

 protected:
  void OnLiveChanged(bool live) override;
};

}  // namespace engine
