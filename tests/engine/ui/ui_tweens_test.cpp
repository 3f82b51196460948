#include <gtest/gtest.h>

#include "engine/tween/tween_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "ui_fixture.h"

namespace engine::testing {

// A widget sliding up from the bottom edge by its pivot, as the menus do, while the game is
// paused: the slide runs on real time and ends exactly on screen.
TEST_F(UiFixture, PivotAndColourTweensRunOnRealTimeWhilePausedAndDieWithTheirObject) {
  LayoutRect& widget = AddRect("Widget", {{0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, 1920}});
  auto& veil = widget.GetObject().AddComponent<UiImage>();
  veil.color = Color{0, 0, 0, 0};
  t.GetEngine().GetTime().SetTimeScale(0);
  TweenPivotY(widget, 0, 0.3f)->SetUnscaled();
  TweenAlpha(veil, 0.75f, 0.3f)->SetUnscaled();
  t.Step(9);
  const float halfway = widget.ScreenBounds().y;
  EXPECT_GT(halfway, -1920);
  EXPECT_LT(halfway, 0);
  t.Step(10);
  EXPECT_EQ(widget.pivot.y, 0);
  EXPECT_EQ(widget.ScreenBounds().y, 0) << "fully on screen";
  EXPECT_EQ(veil.Alpha(), 0.75f);
  EXPECT_EQ(veil.color.r, 0) << "only the opacity moves";

  auto anchored = TweenAnchoredPositionX(widget, 112, 0.2f);
  anchored->SetUnscaled();
  t.GetEngine().Destroy(widget.GetObject());
  t.Step(20);
  EXPECT_FALSE(anchored->IsActive()) << "killed with its object, never run on a freed one";
}

}  // namespace engine::testing
