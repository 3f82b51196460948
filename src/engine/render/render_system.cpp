#include "engine/render/render_system.h"

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/core/live_registry.h"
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
  // Drawing never frees a component, so the list holds for the whole pass.
  for (Renderable* renderable : Ordered()) {
    if (renderable->IsActiveAndEnabled() && !renderable->IsDestroyRequested()) {
      renderable->Draw(view, list);
    }
  }
  return target.Draw(list);
}

const std::vector<Renderable*>& RenderSystem::Ordered() {
  const auto* registry = LiveRegistry<Renderable>::Find(engine);
  if (registry == nullptr) {
    ordered.clear();
    return ordered;
  }
  if (registry->Changes() == orderedChanges && engine.HierarchyChanges() == orderedHierarchy) {
    return ordered;
  }
  orderedChanges = registry->Changes();
  orderedHierarchy = engine.HierarchyChanges();
  ordered.clear();
  ordered.reserve(registry->Live().size());
  // Hierarchy order breaks ties between equal sort keys the same way frame after frame.
  engine.ForEachObject([&](SceneObject& o) {
    if (!o.ActiveInHierarchy()) return;
    for (const auto& component : o.Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (auto* renderable = dynamic_cast<Renderable*>(component.get())) {
        ordered.push_back(renderable);
      }
    }
  });
  return ordered;
}

}  // namespace engine
