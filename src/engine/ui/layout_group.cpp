/*
 * Holds the geometry that layout groups share: which children take part, the padded rectangle, and
 * the turning of a corner in the group's space into a child's anchors, size and position. Y grows
 * upwards, so the top edge is YMax.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"

namespace engine {

std::vector<LayoutRect*> LayoutGroup::LayoutChildren() const {
  std::vector<LayoutRect*> out;
  for (const auto& child : GetObject().Children()) {
    if (!child->ActiveSelf() || child->IsDestroyRequested()) continue;
    if (auto* rect = child->GetComponent<LayoutRect>()) out.push_back(rect);
  }
  return out;
}

Rect LayoutGroup::OwnRect() const {
  const LayoutRect* own = GetObject().GetComponent<LayoutRect>();
  return own ? own->LocalRect() : Rect{};
}

Rect LayoutGroup::InnerRect() const {
  const Rect r = OwnRect();
  return Rect(r.x + padding.left, r.y + padding.bottom, r.width - padding.left - padding.right,
              r.height - padding.top - padding.bottom);
}

void LayoutGroup::Place(LayoutRect& child, const Rect& parent, Vec2 topLeft, Vec2 size) {
  // With both anchors on one point, sizeDelta is the child's whole size and anchoredPosition is
  // its pivot's offset from the group's top-left corner. A 100 x 40 child with a centred pivot,
  // placed 10 right of and 10 below that corner, gets (60, -30). Each Apply overwrites these
  // fields.
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = size;
  const Vec2 corner{parent.x, parent.YMax()};
  child.anchoredPosition =
      topLeft + Vec2{child.pivot.x * size.x, -(1 - child.pivot.y) * size.y} - corner;
}

float LayoutGroup::AlignX() const {
  switch (childAlignment) {
    case ChildAlignment::UpperCenter:
    case ChildAlignment::MiddleCenter:
    case ChildAlignment::LowerCenter:
      return 0.5f;
    case ChildAlignment::UpperRight:
    case ChildAlignment::MiddleRight:
    case ChildAlignment::LowerRight:
      return 1.0f;
    default:
      return 0.0f;
  }
}

// Measured downwards, against the y axis, so callers subtract it from the top: with 60 free, a
// middle alignment lowers the content by 30.
float LayoutGroup::AlignY() const {
  switch (childAlignment) {
    case ChildAlignment::MiddleLeft:
    case ChildAlignment::MiddleCenter:
    case ChildAlignment::MiddleRight:
      return 0.5f;
    case ChildAlignment::LowerLeft:
    case ChildAlignment::LowerCenter:
    case ChildAlignment::LowerRight:
      return 1.0f;
    default:
      return 0.0f;
  }
}

}  // namespace engine
