// LinearLayoutGroup: children in a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup),
// `spacing` apart, the whole run placed by the child alignment. With childControlWidth or
// childControlHeight the group sizes its children on that axis: along the run they share the
// room equally, across it they fill it; otherwise each keeps its own size. With fitToChildren
// the group first sizes itself along the run to its padding, children and spacing (about its
// pivot), so a list's content grows with its rows.
#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  // Grows or shrinks the group along its run to hold every child (a scroll view's content).
  bool fitToChildren = false;

  void Apply() override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  void FitToChildren(const std::vector<LayoutRect*>& children);

  bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine
