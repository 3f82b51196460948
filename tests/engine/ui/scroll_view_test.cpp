#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/linear_layout_group.h"
#include "engine/ui/raycast_target.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_mask.h"
#include "engine/ui/ui_scroll_view.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// A leaderboard-like list: a 400 x 300 viewport at (100, 100) over ten 100-tall rows, each a
// button, in a column that grows with its rows.
class ScrollViewTest : public UiFixture {
 protected:
  ScrollViewTest() {
    LayoutRect& viewport = AddRect("Viewport", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 300}});
    viewport.GetObject().AddComponent<UiRectMask>();
    viewport.GetObject().AddComponent<RaycastTarget>();
    content =
        &AddRect("Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}}, &viewport.GetObject());
    auto& column = content->GetObject().AddComponent<VerticalLayoutGroup>();
    column.childControlWidth = true;
    column.fitToChildren = true;
    for (int i = 0; i < 10; ++i) {
      LayoutRect& row =
          AddRect("Row " + std::to_string(i), {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 100}},
                  &content->GetObject());
      row.GetObject().AddComponent<UiImage>();
      auto& button = row.GetObject().AddComponent<UiButton>();
      button.onClick.Subscribe([this, i] { clicks.push_back(i); });
      button.pointerUp.Subscribe([this, i] { ups.push_back(i); });
    }
    scroll = &viewport.GetObject().AddComponent<UiScrollView>();
    scroll->content = Ref<LayoutRect>(content);
    canvas->UpdateLayout();
    scroll->Clamp();
  }

  LayoutRect* content = nullptr;
  UiScrollView* scroll = nullptr;
  std::vector<int> clicks;
  std::vector<int> ups;
};

TEST_F(ScrollViewTest, DraggingOnARowScrollsTheListAndTheRowIsNotClicked) {
  EXPECT_NEAR(content->Size().y, 1000, 1e-3f);
  EXPECT_EQ(scroll->NormalizedPosition().y, 1) << "starts at the top";
  t.TouchDown(0, {300, 350});  // on row 0
  t.Step();
  t.TouchMove(0, {300, 600});  // pull the list up by 250
  t.Step();
  EXPECT_EQ(ups, (std::vector<int>{0})) << "the row let go when the drag began";
  EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - 250.0f / 700, 1e-4f);
  t.TouchMove(0, {300, 2000});  // far past the end: stops at the bottom
  t.Step();
  EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-5f);
  EXPECT_NEAR(content->ScreenBounds().y, 100, 1e-3f) << "last row on the viewport's bottom";
  t.TouchUp(0, {300, 2000});
  t.Step();
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ScrollViewTest, ATapWithoutMovingClicksTheRowUnderIt) {
  scroll->SetNormalizedPosition({0, 0});
  // Rows 7, 8 and 9 show; row 9 sits at the bottom (100..200).
  Tap({300, 150});
  EXPECT_EQ(clicks, (std::vector<int>{9}));
  // A row scrolled out of the viewport is masked: a touch there finds nothing of it.
  Tap({300, 450});
  EXPECT_EQ(clicks, (std::vector<int>{9}));
}

}  // namespace
}  // namespace engine::testing
