// Sliding panels: slides on real time from their edge, ignored requests during a slide, the pull
// tab that stays on screen and turns its arrow, and the group manager that keeps one panel open.
#include "ui/generic_sliding_ui_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rect.h"
#include "support/test_engine.h"
#include "ui/generic_sliding_ui_panel_with_pull_tab.h"
#include "ui/sliding_panel_manager.h"

namespace handhold {
namespace {

// Builds panels on a scaled canvas with game time stopped, so any movement comes from real time. A
// slide is followed through the panel's pivot, which travels between 0 and 1 along one axis, and
// through whether its object is active. Slides take 12 ticks and settle on the 13th, so tests step
// 13 before expecting a result or making a request that must be accepted. The last test adds a
// manager on top, which passes requests to the panels and remembers which one was open before.
class SlidingPanelTest : public ::testing::Test {
 protected:
  SlidingPanelTest() {
    canvas = &t.Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    t.GetEngine().GetTime().SetTimeScale(0);  // panels slide while the game is paused
  }
  template <class T = GenericSlidingUIPanel>
  T& Panel(const std::string& name, DockedEdge edge, bool open = false) {
    T* made = nullptr;
    // Edge and starting state are set inside the Build call along with the component. When it
    // returns, a panel made with open false has already put itself away, which the first test
    // checks.
    t.GetEngine().Build([&] {
      engine::SceneObject& o = t.Create(name, canvas);
      o.AddComponent<engine::LayoutRect>().sizeDelta = {600, 300};
      made = &o.AddComponent<T>();
      made->PanelDockedEdge = edge;
      made->currentlyShowing = open;
    });
    return *made;
  }
  engine::test::TestEngine t;
  engine::SceneObject* canvas = nullptr;
};

TEST_F(SlidingPanelTest, EachEdgeSlidesItsPivotFromClosedToOpenInAFifthOfASecond) {
  // The expected end points for one edge: Left and Bottom are closed at pivot 1 and open at 0,
  // Right and Top the other way round.
  struct Case {
    DockedEdge edge;
    bool vertical;
    float closed, open;
  };
  for (Case c : {Case{DockedEdge::Left, false, 1, 0}, Case{DockedEdge::Right, false, 0, 1},
                 Case{DockedEdge::Top, true, 0, 1}, Case{DockedEdge::Bottom, true, 1, 0}}) {
    auto& panel = Panel("Panel", c.edge);
    EXPECT_FALSE(panel.GetObject().ActiveSelf()) << "a closed panel starts put away";
    // The callbacks refer to this round's counters, so the panel is destroyed at the end of the
    // round; a slide finishing later would write to variables that are gone.
    int ins = 0, outs = 0;
    panel.AnimatedIn.Subscribe([&] { ++ins; });
    panel.AnimatedOut.Subscribe([&] { ++outs; });
    panel.SlideIn();
    EXPECT_EQ(panel.slidesVertically, c.vertical);
    EXPECT_FLOAT_EQ(panel.Pivot(), c.closed);
    t.Step(6);
    // 6 of 12 ticks is half way, and 0.5 is the middle in both directions, so one check fits all
    // four edges.
    EXPECT_NEAR(panel.Pivot(), 0.5f, 1e-4f);
    t.Step(7);  // 12 ticks to the target, one more to settle there
    EXPECT_FLOAT_EQ(panel.Pivot(), c.open);
    EXPECT_EQ(ins, 1);
    // The panel is open and at rest, so the toggle slides it out.
    panel.ShowHide();
    t.Step(13);
    EXPECT_FLOAT_EQ(panel.Pivot(), c.closed);
    EXPECT_EQ(outs, 1);
    EXPECT_FALSE(panel.GetObject().ActiveSelf());
    t.GetEngine().Destroy(panel.GetObject());
  }
}

TEST_F(SlidingPanelTest, RequestsDuringASlideWaitUnlessForced) {
  auto& panel = Panel("Panel", DockedEdge::Bottom);
  panel.SlideIn();
  // 4 of 12 ticks: the pivot has left 1 but is far from 0, so a restart from closed shows as a
  // jump back to 1.
  t.Step(4);
  panel.SlideOut();
  panel.ShowHide();
  EXPECT_TRUE(panel.currentlyShowing) << "ignored mid-slide";
  const float before = panel.Pivot();
  panel.SlideIn(true);
  EXPECT_FLOAT_EQ(panel.Pivot(), 1) << "a forced slide in restarts from closed";
  EXPECT_LT(before, 1);
  t.Step(13);

  auto& away = Panel("Away", DockedEdge::Left);
  away.SlideOut();
  EXPECT_FALSE(away.isAnimating) << "sliding out a put-away panel does nothing";

  auto& open = Panel("Open", DockedEdge::Top, true);
  EXPECT_TRUE(open.GetObject().ActiveSelf());
  open.SlideOut();
  t.Step(13);
  // No tick follows the reset, so the pivot check proves it jumps to the starting state without a
  // slide.
  open.ResetToDefault();
  EXPECT_TRUE(open.currentlyShowing) << "reset goes back to how it started";
  EXPECT_FLOAT_EQ(open.Pivot(), 1);
}

TEST_F(SlidingPanelTest, PullTabStaysOnScreenAndTurnsItsArrow) {
  GenericSlidingUIPanelWithPullTab* panel = nullptr;
  engine::SceneObject* body = nullptr;
  engine::LayoutRect* arrow = nullptr;
  t.GetEngine().Build([&] {
    engine::SceneObject& o = t.Create("Drawer", canvas);
    o.AddComponent<engine::LayoutRect>();
    body = &t.Create("Body", &o);
    body->AddComponent<engine::LayoutRect>();
    arrow = &t.Create("Arrow", &o).AddComponent<engine::LayoutRect>();
    panel = &o.AddComponent<GenericSlidingUIPanelWithPullTab>();
    panel->PanelDockedEdge = DockedEdge::Right;
    // This child is what gets switched off when the panel closes. The panel's own object stays
    // active, because the tab hangs under it and would vanish with it.
    panel->objectToDisableWhenHidden = body;
    panel->pullTabImage = arrow;
  });
  EXPECT_TRUE(panel->GetObject().ActiveSelf()) << "the tab shows while closed";
  EXPECT_FALSE(body->ActiveSelf());
  panel->SlideIn();
  EXPECT_TRUE(body->ActiveSelf());
  t.Step(13);
  EXPECT_FLOAT_EQ(arrow->GetTransform().LocalRotation(), 180);
  panel->SlideOut();
  t.Step(13);
  EXPECT_FLOAT_EQ(arrow->GetTransform().LocalRotation(), 0);
  EXPECT_FALSE(body->ActiveSelf());
  EXPECT_TRUE(panel->GetObject().ActiveSelf());

  // Set after the panel has started, so the reset has to read the flag as it is now. The panel
  // began closed, so resetting it from open closes it.
  panel->hidePulltabWhenClosed = true;
  panel->SlideIn();
  t.Step(13);
  panel->ResetToDefault();
  EXPECT_FALSE(panel->currentlyShowing);
  EXPECT_FALSE(panel->GetObject().ActiveSelf()) << "with the tab hidden too, the whole panel goes";
}

TEST_F(SlidingPanelTest, TheManagerKeepsOnePanelOpen) {
  auto& manager = t.Add<SlidingPanelManager>("Panels");
  auto& a = Panel("A", DockedEdge::Left);
  auto& b = Panel("B", DockedEdge::Right);
  manager.ShowPanel(a);
  manager.ShowPanel(b);
  // A becomes the current panel as soon as its slide starts, and the refused request leaves that
  // unchanged.
  EXPECT_EQ(manager.currentShowingPanel.Get(), &a) << "refused while A slides";
  t.Step(13);
  // The same request is accepted once A is at rest. A slides out and B slides in within the same
  // 13 ticks.
  manager.ShowPanel(b);
  t.Step(13);
  EXPECT_FALSE(a.currentlyShowing);
  EXPECT_TRUE(b.currentlyShowing);
  // With true, hiding B brings back the panel that was open before it.
  manager.HideCurrentPanel(true);
  t.Step(13);
  EXPECT_EQ(manager.currentShowingPanel.Get(), &a) << "the one before comes back";
  EXPECT_TRUE(a.currentlyShowing);

  manager.ShowPanel(b);
  t.Step(13);
  // A is again the panel before B, yet toggling B off does not reopen it, unlike the hide with
  // true above.
  manager.TogglePanel(b);
  t.Step(13);
  EXPECT_FALSE(manager.IsCurrentlyShowingPanel()) << "toggling the open panel leaves none open";
  EXPECT_FALSE(a.currentlyShowing);
  EXPECT_FALSE(b.currentlyShowing);
}

}  // namespace
}  // namespace handhold
