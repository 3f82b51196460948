#include "engine/render/render_system.h"

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderable.h"
#include "engine/render/renderer.h"

namespace engine {

void RenderSystem::SetRenderer(Renderer* attached) {
  renderer = attached;
  if (renderer) SetTargetSize(renderer->Width(), renderer->Height());
}

void RenderSystem::SetTargetSize(int widthPixels, int heightPixels) {
  if (widthPixels <= 0 || heightPixels <= 0) {
    spdlog::warn("RenderSystem: target size {}x{} ignored; pass the renderer's pixel size",
                 widthPixels, heightPixels);
    return;
  }
  if (widthPixels == targetWidth && heightPixels == targetHeight) return;
  targetWidth = widthPixels;
  targetHeight = heightPixels;
  targetSizeChanged.Raise(widthPixels, heightPixels);
}

RenderStats RenderSystem::Render(Renderer& target) {
  SetTargetSize(target.Width(), target.Height());
  const Camera* camera = Camera::Main(engine);
  target.BeginFrame(list, camera ? camera->backgroundColor : Color::Black());
  // Without a camera the world is seen from the origin at the default size; the interface, which
  // draws in pixels, is unaffected.
  OrthographicCamera view;
  view.SetViewport(targetWidth, targetHeight);
  if (camera) view = camera->View();
  engine.ForEachObject([&](SceneObject& o) {
    if (!o.ActiveInHierarchy() || o.IsDestroyRequested()) return;
    for (const auto& component : o.Components()) {
      auto* renderable = dynamic_cast<Renderable*>(component.get());
      if (renderable && renderable->IsActiveAndEnabled()) renderable->Draw(view, list);
    }
  });
  return target.Draw(list);
}

}  // namespace engine
