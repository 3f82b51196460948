/*
 * Builds the view from the camera object's position and the render target's size, converts points
 * through it, and picks the main camera. The view is rebuilt on each call, so moves and target
 * resizes show at once. OnLiveChanged keeps the engine's camera registry current, and Main reads
 * it.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"
#include "engine/core/live_registry.h"
#include "engine/render/render_system.h"

namespace engine {

OrthographicCamera Camera::View() const {
  OrthographicCamera view;
  const RenderSystem& system = GetEngine().System<RenderSystem>();
  view.SetViewport(system.TargetWidth(), system.TargetHeight());
  view.orthographicSize = orthographicSize;
  const Vec3 p = GetTransform().Position();
  view.position = {p.x, p.y};
  return view;
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
  const SDL_FPoint p = View().WorldToScreen({world.x, world.y});
  return {p.x, p.y};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
  const SDL_FPoint p = View().ScreenToWorld({screen.x, screen.y});
  // The view is flat, so a screen point carries no depth and z is set to 0.
  return {p.x, p.y, 0};
}

void Camera::OnLiveChanged(bool live) {
  LiveRegistry<Camera>::Of(GetEngine()).Update(*this, live);
}

Camera* Camera::Main(const Engine& engine) {
  const auto* registry = LiveRegistry<Camera>::Find(engine);
  if (registry == nullptr) return nullptr;
  Camera* only = nullptr;
  int live = 0;
  for (Camera* camera : registry->Live()) {
    // A camera waiting to be destroyed may still be registered, but must not be chosen.
    if (camera->IsDestroyRequested()) continue;
    only = camera;
    ++live;
  }
  // With one camera (every scene of the game) there is nothing to choose; with more, the first
  // in hierarchy order wins, as always.
  if (live <= 1) return only;
  Camera* found = nullptr;
  engine.ForEachObject([&](SceneObject& o) {
    // Once a camera is found, the remaining objects are passed over, which keeps the first in
    // order.
    if (found || !o.ActiveInHierarchy() || o.IsDestroyRequested()) return;
    for (Camera* camera : o.GetComponents<Camera>()) {
      if (camera->IsActiveAndEnabled()) {
        found = camera;
        return;
      }
    }
  });
  return found;
}

}  // namespace engine
