#include "engine/ui/ui_canvas_walk.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect_mask.h"

namespace engine {

namespace {

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const float x0 = std::max(a->x, b.x), x1 = std::min(a->XMax(), b.XMax());
  const float y0 = std::max(a->y, b.y), y1 = std::min(a->YMax(), b.YMax());
  return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

void Walk(SceneObject& object, bool isRoot, std::optional<Rect> clip,
          const UiGraphicVisitor& visit) {
  if (!object.ActiveInHierarchy() || object.IsDestroyRequested()) return;
  if (!isRoot && object.GetComponent<Canvas>()) return;
  if (const UiRectMask* mask = object.GetComponent<UiRectMask>()) {
    const LayoutRect* rect = object.GetComponent<LayoutRect>();
    if (mask->IsActiveAndEnabled() && rect) clip = Intersect(clip, rect->ScreenBounds());
  }
  for (const auto& component : object.Components()) {
    auto* graphic = dynamic_cast<UiGraphic*>(component.get());
    if (graphic && graphic->IsActiveAndEnabled()) visit(*graphic, clip);
  }
  for (size_t i = 0; i < object.Children().size(); ++i) {
    Walk(*object.Children()[i], false, clip, visit);
  }
}

}  // namespace

void WalkCanvas(const Canvas& canvas, const UiGraphicVisitor& visit) {
  Walk(canvas.GetObject(), true, std::nullopt, visit);
}

}  // namespace engine
