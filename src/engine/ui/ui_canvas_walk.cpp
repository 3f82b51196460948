/*
 * Walks a canvas depth first, handing each enabled graphic its frame. A frame is derived from the
 * nearest rectangle above and passed down by value, so what one branch changes, such as a mask's
 * clip, does not reach its siblings. Objects without a LayoutRect pass the frame on, but their own
 * graphics are not visited.
 */
#include "engine/ui/ui_canvas_walk.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect_mask.h"

namespace engine {

namespace {

// For a rotated rectangle this is the enclosing upright box, so a rotated mask clips to more than
// its own shape.
Rect BoundsOf(const Rect& r, const UiMatrix& m) {
  const Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.XMax(), r.y}), m.Apply({r.XMax(), r.YMax()}),
                     m.Apply({r.x, r.YMax()})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const float x0 = std::max(a->x, b.x), x1 = std::min(a->XMax(), b.XMax());
  const float y0 = std::max(a->y, b.y), y1 = std::min(a->YMax(), b.YMax());
  // Rectangles that do not meet give a zero size, not an empty optional, which would mean no
  // clipping.
  return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// `frame` is the nearest rectangle's at or above the object's parent; hasFrame is false above
// the first rectangle.
void Walk(SceneObject& object, bool isRoot, UiFrame frame, bool hasFrame,
          const UiGraphicVisitor& visit) {
  if (!object.ActiveInHierarchy() || object.IsDestroyRequested()) return;
  // This ends the whole branch at a nested canvas; the starting object is exempt because it
  // carries the canvas being walked.
  if (!isRoot && object.GetComponent<Canvas>()) return;
  if (const LayoutRect* rect = object.GetComponent<LayoutRect>()) {
    if (isRoot || !hasFrame) {
      rect->Frame(frame.local, frame.toScreen);
    } else {
      // FrameInParent takes its inputs and outputs by reference, so the copy keeps the parent's
      // values apart from the frame being written.
      const UiFrame parent = frame;
      rect->FrameInParent(parent.local, parent.toScreen, frame.local, frame.toScreen);
    }
    hasFrame = true;
    const UiRectMask* mask = object.GetComponent<UiRectMask>();
    if (mask && mask->IsActiveAndEnabled()) {
      // Narrowed before the visits below, so a mask clips graphics on its own object as well as
      // those beneath it.
      frame.clip = Intersect(frame.clip, BoundsOf(frame.local, frame.toScreen));
    }
    for (const auto& component : object.Components()) {
      auto* graphic = dynamic_cast<UiGraphic*>(component.get());
      if (graphic && graphic->IsActiveAndEnabled()) visit(*graphic, frame);
    }
  }
  for (size_t i = 0; i < object.Children().size(); ++i) {
    Walk(*object.Children()[i], false, frame, hasFrame, visit);
  }
}

}  // namespace

void WalkCanvas(const Canvas& canvas, const UiGraphicVisitor& visit) {
  Walk(canvas.GetObject(), true, UiFrame{}, false, visit);
}

}  // namespace engine
