#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/grid_layout_group.h"
#include "engine/ui/linear_layout_group.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class LayoutGroupTest : public UiFixture {
 protected:
  // A 600 x 400 group with its bottom-left corner at (100, 100) and `count` 100 x 50 children.
  template <class G>
  G& MakeGroup(int count) {
    LayoutRect& r = AddRect("Group", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {600, 400}});
    for (int i = 0; i < count; ++i) {
      children.push_back(&AddRect(
          "Child", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, &r.GetObject()));
    }
    return r.GetObject().AddComponent<G>();
  }
  Rect At(size_t i) const { return children[i]->ScreenBounds(); }

  std::vector<LayoutRect*> children;
};

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.width, want.width, 1e-3f);
  EXPECT_NEAR(got.height, want.height, 1e-3f);
}

TEST_F(LayoutGroupTest, HorizontalRunsLeftToRightWithPaddingSpacingAndAlignment) {
  auto& group = MakeGroup<HorizontalLayoutGroup>(3);
  group.padding = {10, 20, 30, 40};  // left, right, top, bottom
  group.spacing = 5;
  group.Apply();
  // Upper left: the first child's top-left at the inner top-left (110, 500 - 30).
  ExpectRect(At(0), {110, 420, 100, 50});
  ExpectRect(At(1), {215, 420, 100, 50});
  ExpectRect(At(2), {320, 420, 100, 50});
  // Centred both ways: the 310-wide run in the 570-wide inner area starts 130 in; the inner area
  // runs from y 140 to 470.
  group.childAlignment = ChildAlignment::MiddleCenter;
  group.Apply();
  ExpectRect(At(0), {240, 280, 100, 50});
  // Inactive children take no room.
  children[1]->GetObject().SetActive(false);
  group.Apply();
  // Two children make a 205-wide run: it starts (570 - 205) / 2 in.
  ExpectRect(At(0), {292.5f, 280, 100, 50});
  ExpectRect(At(2), {397.5f, 280, 100, 50});
}

TEST_F(LayoutGroupTest, VerticalControllingSizeSharesTheHeightAndFillsTheWidth) {
  auto& group = MakeGroup<VerticalLayoutGroup>(2);
  group.spacing = 20;
  group.childControlWidth = true;
  group.childControlHeight = true;
  // The canvas applies its groups before drawing and before touches.
  canvas->UpdateLayout();
  ExpectRect(At(0), {100, 310, 600, 190});
  ExpectRect(At(1), {100, 100, 600, 190});
}

TEST_F(LayoutGroupTest, GridFillsRowsFromTheTopLeftAndCountsColumnsFromTheRoom) {
  auto& grid = MakeGroup<GridLayoutGroup>(5);
  grid.cellSize = {180, 100};
  grid.spacing = {30, 10};
  grid.Apply();
  // (600 + 30) / 210 = 3 columns.
  EXPECT_EQ(grid.ColumnCount(5), 3);
  ExpectRect(At(0), {100, 400, 180, 100});
  ExpectRect(At(2), {520, 400, 180, 100});
  ExpectRect(At(3), {100, 290, 180, 100});
  grid.constraint = GridConstraint::FixedColumnCount;
  grid.constraintCount = 2;
  grid.childAlignment = ChildAlignment::UpperCenter;
  grid.Apply();
  // Two 180-wide columns 30 apart (390) centred in 600: 105 in.
  ExpectRect(At(1), {100 + 105 + 210, 400, 180, 100});
  ExpectRect(At(4), {205, 180, 180, 100});
}

}  // namespace
}  // namespace engine::testing
