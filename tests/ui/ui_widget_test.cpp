// Managed screens: the eight transitions over real time (also while the game is paused), the
// states a screen goes through, and a screen asked for the opposite of a transition under way.
#include "ui/ui_widget.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/rect.h"
#include "screens_fixture.h"

namespace handhold {
namespace {

// How much of the 1080 x 1920 screen a rectangle covers, and how far it is scaled, as a widget
// shows: out-quadratic of the time, so at half the duration three quarters of the way.
struct TransitionCase {
  UiTransitionType type;
  // Fraction of the way in at time t (0..1) of the show, and how much is left at t of the hide.
  float (*progress)(float t);
  float (*hideProgress)(float t);
  // What is measured: the visible fraction of the screen width or height it covers.
  bool horizontal;
};

float OutQuad(float t) {
  return 1 - (1 - t) * (1 - t);
}

// CentreOverExpand grows to 1.1 in 0.8 d, then back to 1 in 0.2 d.
float OverExpand(float t) {
  if (t >= 1) return 1;
  if (t < 0.8f) return 1.1f * OutQuad(t / 0.8f);
  return 1.1f - 0.1f * OutQuad((t - 0.8f) / 0.2f);
}

float OutQuadBack(float t) {
  return 1 - OutQuad(t);
}

// And shrinks the other way: to 1.1 in 0.2 d, then to nothing in 0.8 d.
float OverShrink(float t) {
  if (t < 0.2f) return 1 + 0.1f * OutQuad(t / 0.2f);
  return 1.1f * (1 - OutQuad((t - 0.2f) / 0.8f));
}

class UiWidgetTransitionTest : public test::ScreensFixture,
                               public ::testing::WithParamInterface<TransitionCase> {
 protected:
  // The widget's extent along the measured axis, as a fraction of the screen; for slides the
  // part of it on screen, for expands its scaled size.
  float Extent(const UiWidget& widget, bool horizontal) {
    const engine::Rect b = widget.GetObject().GetComponent<engine::LayoutRect>()->ScreenBounds();
    const UiTransitionType type = widget.transitionType;
    const bool slide = type >= UiTransitionType::LeftEdgeSlide;
    if (!slide) return horizontal ? b.width / 1080.0f : b.height / 1920.0f;
    const float lo = horizontal ? std::max(0.0f, b.x) : std::max(0.0f, b.y);
    const float hi = horizontal ? std::min(1080.0f, b.XMax()) : std::min(1920.0f, b.YMax());
    return std::max(0.0f, hi - lo) / (horizontal ? 1080.0f : 1920.0f);
  }
};

TEST_P(UiWidgetTransitionTest, ShowsAndHidesOverRealTimeWhilePaused) {
  const TransitionCase c = GetParam();
  UiManager::defaultTransitionType = c.type;
  Pauses().PauseGame();
  ASSERT_EQ(Scale(), 0);

  Manager()->ShowUI(UiWidgetType::MainMenu);
  UiWidget* widget = Widget(UiWidgetType::MainMenu);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->transitionType, c.type);
  EXPECT_TRUE(widget->isShowing());
  EXPECT_TRUE(widget->isAnimating());
  EXPECT_NEAR(Extent(*widget, c.horizontal), 0, 0.001f) << "a new screen starts hidden";

  t.Step(9);  // half of 0.3 s
  const float midway = c.progress(0.5f);
  EXPECT_NEAR(Extent(*widget, c.horizontal), midway, 0.06f);
  EXPECT_FALSE(Manager()->UiInIdleState());

  t.Step(10);
  EXPECT_NEAR(Extent(*widget, c.horizontal), 1, 0.001f);
  EXPECT_FALSE(widget->isAnimating());
  EXPECT_TRUE(Manager()->UiInIdleState());

  Manager()->HideUI(UiWidgetType::MainMenu);
  EXPECT_FALSE(widget->isShowing());
  EXPECT_TRUE(widget->isAnimating());
  t.Step(9);
  EXPECT_NEAR(Extent(*widget, c.horizontal), c.hideProgress(0.5f), 0.06f);
  t.Step(10);
  EXPECT_FALSE(widget->isAnimating());
  EXPECT_FALSE(widget->GetObject().ActiveSelf()) << "a hidden screen is put away";
  EXPECT_EQ(Manager()->GetUIRef(UiWidgetType::MainMenu), &widget->GetObject())
      << "and kept in its slot for the next show";
}

INSTANTIATE_TEST_SUITE_P(
    EightTransitions, UiWidgetTransitionTest,
    ::testing::Values(
        TransitionCase{UiTransitionType::CentreExpand, OutQuad, OutQuadBack, true},
        TransitionCase{UiTransitionType::CentreOverExpand, OverExpand, OverShrink, true},
        TransitionCase{UiTransitionType::HozizontalExpand, OutQuad, OutQuadBack, true},
        TransitionCase{UiTransitionType::VerticalExpand, OutQuad, OutQuadBack, false},
        TransitionCase{UiTransitionType::LeftEdgeSlide, OutQuad, OutQuadBack, true},
        TransitionCase{UiTransitionType::RightEdgeSlide, OutQuad, OutQuadBack, true},
        TransitionCase{UiTransitionType::TopEdgeSlide, OutQuad, OutQuadBack, false},
        TransitionCase{UiTransitionType::BottomEdgeSlide, OutQuad, OutQuadBack, false}),
    [](const auto& info) { return std::string(UiTransitionTypeName(info.param.type)); });

using UiWidgetTest = test::ScreensFixture;

TEST_F(UiWidgetTest, EdgeSlidesComeFromTheirEdge) {
  struct Case {
    UiTransitionType type;
    float x, y;  // where the screen's centre sits when hidden
  };
  for (Case c : {Case{UiTransitionType::LeftEdgeSlide, -540, 960},
                 Case{UiTransitionType::RightEdgeSlide, 1620, 960},
                 Case{UiTransitionType::TopEdgeSlide, 540, 2880},
                 Case{UiTransitionType::BottomEdgeSlide, 540, -960}}) {
    UiManager::defaultTransitionType = c.type;
    Manager()->ClearAllUI();
    t.Step();
    Manager()->ShowUI(UiWidgetType::Credits);
    const engine::Rect b = Manager()
                               ->GetUIRef(UiWidgetType::Credits)
                               ->GetComponent<engine::LayoutRect>()
                               ->ScreenBounds();
    EXPECT_NEAR(b.x + b.width / 2, c.x, 0.5f) << UiTransitionTypeName(c.type);
    EXPECT_NEAR(b.y + b.height / 2, c.y, 0.5f) << UiTransitionTypeName(c.type);
    EXPECT_NEAR(b.width, 1080, 0.5f) << "a full-screen widget keeps its size";
    EXPECT_NEAR(b.height, 1920, 0.5f);
  }
}

TEST_F(UiWidgetTest, ShownAgainWhileHidingStaysUp) {
  Manager()->ShowUI(UiWidgetType::Options);
  UiWidget* widget = Widget(UiWidgetType::Options);
  t.Step(20);
  widget->Hide(false, false);
  t.Step(8);  // half way out
  widget->Show(false);
  EXPECT_TRUE(widget->isShowing());
  t.Step(30);  // well past the end of both transitions
  EXPECT_TRUE(widget->GetObject().ActiveSelf()) << "the old hide must not put it away";
  EXPECT_TRUE(widget->isShowing());
  EXPECT_FALSE(widget->isAnimating());
  EXPECT_NEAR(widget->GetObject().GetComponent<engine::LayoutRect>()->pivot.y, 0, 1e-5f);

  // And the other way round: hidden while showing, it ends hidden.
  widget->Hide(true, false);
  widget->GetObject().SetActive(true);
  widget->Show(false);
  t.Step(5);
  widget->Hide(false, false);
  t.Step(30);
  EXPECT_FALSE(widget->GetObject().ActiveSelf());
  EXPECT_FALSE(widget->isShowing());
  EXPECT_NEAR(widget->GetObject().GetComponent<engine::LayoutRect>()->pivot.y, 1, 1e-5f);
}

TEST_F(UiWidgetTest, InstantShowAndHideSkipTheTransition) {
  Manager()->ShowUI(UiWidgetType::Credits, true);
  UiWidget* widget = Widget(UiWidgetType::Credits);
  EXPECT_FALSE(widget->isAnimating());
  EXPECT_TRUE(Manager()->UiInIdleState());
  EXPECT_NEAR(widget->GetObject().GetComponent<engine::LayoutRect>()->pivot.y, 0, 1e-5f);
  widget->Hide(true, true);
  t.Step();
  EXPECT_EQ(Manager()->GetUIRef(UiWidgetType::Credits), nullptr) << "hidden with destroy";
}

TEST_F(UiWidgetTest, RepeatedRequestsChangeNothing) {
  Manager()->ShowUI(UiWidgetType::Credits);
  UiWidget* widget = Widget(UiWidgetType::Credits);
  t.Step(30);
  widget->Show(false);
  EXPECT_FALSE(widget->isAnimating()) << "showing a shown screen does nothing";
  widget->Hide(true, false);
  widget->GetObject().SetActive(true);
  widget->Hide(false, false);
  EXPECT_FALSE(widget->isAnimating()) << "hiding a hidden screen does nothing";
  EXPECT_TRUE(widget->GetObject().ActiveSelf()) << "and leaves its object alone";
}

TEST_F(UiWidgetTest, DelayedShowIsBusyForTwoDurations) {
  Manager()->ShowUI(UiWidgetType::Credits, true);
  Widget(UiWidgetType::Credits)->Hide(true, false);
  UiWidget* widget = Widget(UiWidgetType::Credits);
  widget->delayBeforeShowing = true;
  Manager()->ShowUI(UiWidgetType::Credits);
  t.Step(17);
  EXPECT_NEAR(widget->GetObject().GetComponent<engine::LayoutRect>()->pivot.y, 1, 1e-5f)
      << "still waiting";
  EXPECT_FALSE(Manager()->UiInIdleState());
  t.Step(16);
  EXPECT_FALSE(Manager()->UiInIdleState());
  t.Step(5);
  EXPECT_TRUE(Manager()->UiInIdleState());
  EXPECT_NEAR(widget->GetObject().GetComponent<engine::LayoutRect>()->pivot.y, 0, 1e-5f);
}

}  // namespace
}  // namespace handhold
