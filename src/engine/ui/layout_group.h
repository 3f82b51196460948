// LayoutGroup: arranges the active direct children of its object (those with a LayoutRect)
// inside its own rectangle less the padding. Each child is tied to the top-left corner of the
// group and keeps its pivot, so a child's own tweens of scale still work. The canvas applies
// every group before it draws and before touches are tested; Apply() does it at once.
// HorizontalLayoutGroup, VerticalLayoutGroup and GridLayoutGroup say where the children go.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/vec2.h"

namespace engine {

class LayoutRect;

enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct UiPadding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  UiPadding padding;
  ChildAlignment childAlignment = ChildAlignment::UpperLeft;

  virtual void Apply() = 0;

 protected:
  // Active direct children that have a rectangle, in order.
  std::vector<LayoutRect*> LayoutChildren() const;
  // The group's own rectangle less the padding, in its own space.
  Rect InnerRect() const;
  // Puts child's rectangle with its top-left corner at topLeft (the group's space, whose own
  // rectangle is `own`) at that size.
  static void Place(LayoutRect& child, const Rect& own, Vec2 topLeft, Vec2 size);
  // The group's own rectangle in its own space.
  Rect OwnRect() const;
  // 0, 0.5 or 1: how far along the free space the alignment puts the content.
  float AlignX() const;
  float AlignY() const;  // 0 top, 1 bottom
};

}  // namespace engine
