/*
 * Scrolls by changing the content's anchoredPosition, from which the normalized position is worked
 * out afresh each time. OnDrag and SetNormalizedPosition both move the content, clamp it, and
 * raise valueChanged if the normalized position changed. A Clamp on its own, as in LateUpdate,
 * raises nothing.
 */
#include "engine/ui/ui_scroll_view.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"

namespace engine {

// Takes the content's corners through screen space into the viewport's space and boxes them, so
// scaled or turned content is measured too. On false the outputs must not be used.
bool UiScrollView::Bounds(Rect& view, Rect& contentBounds) const {
  const LayoutRect* viewport = GetObject().GetComponent<LayoutRect>();
  const LayoutRect* c = content.Get();
  if (!viewport || !c) return false;
  view = viewport->LocalRect();
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  bool first = true;
  for (const Vec2& corner : c->ScreenCorners()) {
    Vec2 p;
    if (!viewport->ScreenToLocal(corner, p)) return false;
    if (first) {
      x0 = x1 = p.x, y0 = y1 = p.y, first = false;
    }
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  contentBounds = Rect(x0, y0, x1 - x0, y1 - y0);
  return true;
}

void UiScrollView::MoveBy(Vec2 offset) {
  LayoutRect* c = content.Get();
  if (!c) return;
  // The content is the viewport's child: viewport units are its parent's units.
  if (horizontal) c->anchoredPosition.x += offset.x;
  if (vertical) c->anchoredPosition.y += offset.y;
}

void UiScrollView::Clamp() {
  Rect view, bounds;
  if (!Bounds(view, bounds)) return;
  Vec2 fix{0, 0};
  if (bounds.width <= view.width) {
    fix.x = view.x - bounds.x;  // rests at the left
  } else {
    // Zero, meaning no move, is kept if it lies in the allowed range. With the view at 0..100 and
    // content at 10..310 the range is -210..-10, so the content moves by -10 and closes the gap at
    // the left.
    fix.x = std::clamp(0.0f, view.XMax() - bounds.XMax(), view.x - bounds.x);
  }
  if (bounds.height <= view.height) {
    fix.y = view.YMax() - bounds.YMax();  // rests at the top
  } else {
    fix.y = std::clamp(0.0f, view.YMax() - bounds.YMax(), view.y - bounds.y);
  }
  MoveBy(fix);
}

Vec2 UiScrollView::NormalizedPosition() const {
  Rect view, bounds;
  if (!Bounds(view, bounds)) return {0, 1};
  const float spareX = bounds.width - view.width, spareY = bounds.height - view.height;
  // Content 300 high with its bottom at -150, in a view from 0 to 100, gives 150 / 200 = 0.75.
  // Without spare room the answers are 0 and 1, matching where Clamp rests the content.
  return {spareX > 0 ? std::clamp((view.x - bounds.x) / spareX, 0.0f, 1.0f) : 0.0f,
          spareY > 0 ? std::clamp((view.y - bounds.y) / spareY, 0.0f, 1.0f) : 1.0f};
}

void UiScrollView::SetNormalizedPosition(Vec2 position) {
  Rect view, bounds;
  if (!Bounds(view, bounds)) return;
  const Vec2 before = NormalizedPosition();
  const float spareX = std::max(0.0f, bounds.width - view.width);
  const float spareY = std::max(0.0f, bounds.height - view.height);
  // The inverse of NormalizedPosition: it finds where the content's left edge must lie for the
  // wanted fraction.
  const float wantX = view.x - std::clamp(position.x, 0.0f, 1.0f) * spareX;
  const float wantY = view.y - std::clamp(position.y, 0.0f, 1.0f) * spareY;
  MoveBy({wantX - bounds.x, wantY - bounds.y});
  Clamp();
  const Vec2 after = NormalizedPosition();
  if (!(after == before)) valueChanged.Raise(after);
}

void UiScrollView::OnDrag(const PointerEvent& event) {
  const LayoutRect* viewport = GetObject().GetComponent<LayoutRect>();
  if (!viewport || !content) return;
  Vec2 from, to;
  // Both ends of the drag are converted to viewport units, so at a scale of 2 a 20 pixel drag
  // moves the content by 10.
  if (!viewport->ScreenToLocal(event.position - event.delta, from) ||
      !viewport->ScreenToLocal(event.position, to)) {
    return;
  }
  const Vec2 before = NormalizedPosition();
  MoveBy(to - from);
  Clamp();
  const Vec2 after = NormalizedPosition();
  if (!(after == before)) valueChanged.Raise(after);
}

}  // namespace engine
