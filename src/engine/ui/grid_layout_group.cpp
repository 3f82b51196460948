/*
 * Settles a column count, then places the children row by row from the top left of an aligned
 * block, in a space where y grows upwards.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout_rect.h"

namespace engine {

int GridLayoutGroup::ColumnCount(int childCount) const {
  const int count = std::max(1, constraintCount);
  switch (constraint) {
    case GridConstraint::FixedColumnCount:
      return count;
    case GridConstraint::FixedRowCount:
      // Rounds up: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
      return std::max(1, (childCount + count - 1) / count);
    case GridConstraint::Flexible:
    default: {
      const float width = InnerRect().width;
      const float step = cellSize.x + spacing.x;
      if (step <= 0) return std::max(1, childCount);
      // The last column needs no spacing after it, so one is added to the width: 320 wide with
      // cells of 100 and spacing 10 gives 330 / 110 = 3. The small term keeps float rounding from
      // losing a column.
      return std::max(1, static_cast<int>(std::floor((width + spacing.x) / step + 1e-4f)));
    }
  }
}

void GridLayoutGroup::Apply() {
  const std::vector<LayoutRect*> children = LayoutChildren();
  if (children.empty()) return;
  const int n = static_cast<int>(children.size());
  // Capped at n so that the block is aligned by the columns in use, not by empty ones.
  const int columns = std::min(ColumnCount(n), n);
  const int rows = (n + columns - 1) / columns;
  const Rect own = OwnRect();
  const Rect inner = InnerRect();
  const Vec2 block{columns * cellSize.x + (columns - 1) * spacing.x,
                   rows * cellSize.y + (rows - 1) * spacing.y};
  const float left = inner.x + (inner.width - block.x) * AlignX();
  const float top = inner.YMax() - (inner.height - block.y) * AlignY();
  for (int i = 0; i < n; ++i) {
    const int col = i % columns, row = i / columns;
    const Vec2 topLeft{left + col * (cellSize.x + spacing.x), top - row * (cellSize.y + spacing.y)};
    Place(*children[static_cast<size_t>(i)], own, topLeft, cellSize);
  }
}

}  // namespace engine
