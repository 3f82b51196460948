// GridLayoutGroup: children in cells of `cellSize`, `spacing` apart, filling rows from the top
// left. The column count follows the room available (Flexible), or is fixed, or follows from a
// fixed row count; the block of cells is placed by the child alignment. Every child takes the
// cell's size.
#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void Apply() override;
  // Columns the children are laid out in (at least 1).
  int ColumnCount(int childCount) const;
};

}  // namespace engine
