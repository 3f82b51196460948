/*
 * Places children one after another along the group's run, working in (along, across) pairs so
 * that rows and columns share the same arithmetic. Apply first lets FitToChildren resize the
 * group, then measures the inner room, then places each child at a running cursor.
 */
#include "engine/ui/linear_layout_group.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"

namespace engine {

void LinearLayoutGroup::Apply() {
  const std::vector<LayoutRect*> children = LayoutChildren();
  // Fitting must come before OwnRect and InnerRect are read, so they see the new size. It is
  // skipped when the group controls sizes along the run, because those sizes are themselves
  // derived from the group's.
  if (fitToChildren && !(vertical_ ? childControlHeight : childControlWidth)) {
    FitToChildren(children);
  }
  if (children.empty()) return;
  const Rect own = OwnRect();
  const Rect inner = InnerRect();
  const int n = static_cast<int>(children.size());
  const float along = vertical_ ? inner.height : inner.width;
  const float across = vertical_ ? inner.width : inner.height;
  const bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
  const bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
  // Three children in 320 with spacing 10 get (320 - 20) / 3 = 100 each; spacing wider than the
  // room gives 0, not a negative size.
  const float share = std::max(0.0f, (along - spacing * (n - 1)) / n);

  std::vector<Vec2> sizes;  // (along, across)
  float total = spacing * (n - 1);
  for (LayoutRect* child : children) {
    const Vec2 own = child->Size();
    const float a = controlAlong ? share : (vertical_ ? own.y : own.x);
    const float c = controlAcross ? across : (vertical_ ? own.x : own.y);
    sizes.push_back({a, c});
    total += a;
  }
  const float alongAlign = vertical_ ? AlignY() : AlignX();
  const float acrossAlign = vertical_ ? AlignX() : AlignY();
  // The alignment factor splits the leftover room: 300 of room, a run of 200 and a factor of 0.5
  // start at 50. An overlong run makes this negative for factors above zero.
  float cursor = (along - total) * alongAlign;
  for (int i = 0; i < n; ++i) {
    const Vec2 s = sizes[static_cast<size_t>(i)];
    const float offsetAcross = (across - s.y) * acrossAlign;
    // The group's space has y up; rows run down from the inner top edge.
    const Vec2 topLeft = vertical_ ? Vec2{inner.x + offsetAcross, inner.YMax() - cursor}
                                   : Vec2{inner.x + cursor, inner.YMax() - offsetAcross};
    // Place takes width and height, so a column swaps its (along, across) pair back.
    Place(*children[static_cast<size_t>(i)], own, topLeft, vertical_ ? Vec2{s.y, s.x} : s);
    cursor += s.x + spacing;
  }
}

void LinearLayoutGroup::FitToChildren(const std::vector<LayoutRect*>& children) {
  LayoutRect* own = GetObject().GetComponent<LayoutRect>();
  if (!own) return;
  float total = vertical_ ? padding.top + padding.bottom : padding.left + padding.right;
  for (LayoutRect* child : children) total += vertical_ ? child->Size().y : child->Size().x;
  // The check keeps the unsigned size() - 1 from wrapping on an empty list; an empty group shrinks
  // to its padding.
  if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
  own->SetSizeWithCurrentAnchors(vertical_ ? RectAxis::Vertical : RectAxis::Horizontal, total);
}

}  // namespace engine
