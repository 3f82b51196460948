// LinearLayoutGroup: children in a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup),
// `spacing` apart, the whole run placed by the child alignment. With childControlWidth or
// childControlHeight the group sizes its children on that axis: along the run they share the
// room equally, across it they fill it; otherwise each keeps its own size.
#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;

  void Apply() override;

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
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
