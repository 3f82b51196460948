/*
 * Builds small trees of images, masks, canvases and buttons in a headless engine and checks which
 * graphic a screen point hits and which events a button raises as fingers press, slide, lift or
 * are cancelled. The raycast checks query the tree straight after it changes, with no step
 * between. The button tests send touches, run a Step so that they are handled, and compare the
 * strings gathered by a ButtonLog, where the order counts as much as the content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/raycast_target.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_mask.h"
#include "engine/ui/ui_text.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class HitTesting : public UiFixture {
 protected:
  // An image at `place`, measured from the parent's bottom-left corner (the screen's for the
  // canvas).
  UiImage& Box(const std::string& name, Rect place, SceneObject* parent = nullptr) {
    // Anchors and pivot at zero make sizeDelta the full size and anchoredPosition the offset
    // between bottom-left corners, so {50, 50, 100, 100} under a panel at (100, 100) covers 150 to
    // 250 on both screen axes.
    LayoutRect& r =
        AddRect(name, {{0, 0}, {0, 0}, {0, 0}, place.Min(), {place.width, place.height}}, parent);
    return r.GetObject().AddComponent<UiImage>();
  }
  // Raycast gives null where it finds no target; that becomes a word here, so a miss compares like
  // a hit.
  std::string HitName(Vec2 p) {
    UiGraphic* g = UiEventSystem::Of(t.GetEngine()).Raycast(p);
    return g ? g->GetObject().Name() : "nothing";
  }
};

TEST_F(HitTesting, TheTopmostTargetUnderThePointWins) {
  UiImage& panel = Box("Panel", {100, 100, 600, 600});
  Box("Later sibling", {400, 400, 200, 200});
  Box("Child of panel", {50, 50, 100, 100}, &panel.GetObject());
  // It spans x 700 to 800, just past the panel's right edge at 700, so a probe at (750, 150) has
  // no other graphic to fall back on.
  Box("Hidden", {700, 100, 100, 100}).GetObject().SetActive(false);
  // It covers y 650 to 700, the top strip of the panel, so (200, 675) lies in both rectangles.
  UiText& label = AddRect("Label", {{0, 0}, {0, 0}, {0, 0}, {100, 650}, {300, 50}})
                      .GetObject()
                      .AddComponent<UiText>();
  label.text = "not a target";

  struct Probe {
    Vec2 point;
    const char* want;
  };
  const Probe probes[] = {
      {{120, 120}, "Panel"},
      {{200, 200}, "Child of panel"},  // a child draws over its parent
      {{450, 450}, "Later sibling"},   // a later sibling draws over the earlier one's subtree
      {{750, 150}, "nothing"},         // inactive objects are not there
      {{200, 675}, "Panel"},           // labels let touches through to what is under them
      {{50, 50}, "nothing"},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(HitName(p.point), p.want) << p.point.x << ", " << p.point.y;
  }
  // A graphic that opts out of touches lets them through.
  panel.raycastTarget = false;
  // The child starts at 150, so this point was on the panel alone.
  EXPECT_EQ(HitName({120, 120}), "nothing");
}

TEST_F(HitTesting, HigherSortingOrderCanvasTakesTouchesFirstWhereverItIsInTheHierarchy) {
  // Filling the whole 1080 x 1920 canvas puts (500, 500) on both canvases, which leaves the
  // sorting order to decide.
  Box("Main button", {0, 0, 1080, 1920});
  // A second canvas, later in the hierarchy than the main one, with a full-screen blocker.
  SceneObject& popupObject = t.Create("PopupCanvas");
  auto& popup = popupObject.AddComponent<Canvas>();
  SceneObject& blocker = t.Create("Blocker", &popupObject);
  blocker.AddComponent<LayoutRect>().Stretch();
  blocker.AddComponent<RaycastTarget>();

  canvas->sortingOrder = 20;
  popup.sortingOrder = 10;
  EXPECT_EQ(HitName({500, 500}), "Main button") << "the earlier canvas sorts above";
  popup.sortingOrder = 30;
  EXPECT_EQ(HitName({500, 500}), "Blocker");
  popup.sortingOrder = 20;
  EXPECT_EQ(HitName({500, 500}), "Blocker") << "equal order: the later canvas is on top";
  // The blocker hangs under this object and goes with it, although the popup's sorting order still
  // ties with the main canvas.
  popupObject.SetActive(false);
  EXPECT_EQ(HitName({500, 500}), "Main button");
}

TEST_F(HitTesting, AMaskHidesTouchesOutsideIt) {
  LayoutRect& viewport = AddRect("Viewport", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200}});
  viewport.GetObject().AddComponent<UiRectMask>();
  // On the screen the content runs from y 0 to 1000, so (150, 500) is inside its rectangle and
  // just the mask, whose top edge is at 300, keeps it from being hit.
  Box("Long content", {0, -100, 200, 1000}, &viewport.GetObject());
  EXPECT_EQ(HitName({150, 150}), "Long content");
  EXPECT_EQ(HitName({150, 500}), "nothing") << "scrolled out of the viewport";
}

TEST_F(HitTesting, FingerOverControlFollowsTheFingerAndTheLayoutNow) {
  UiImage& button = Box("Pause", {900, 1700, 150, 150});
  UiEventSystem& events = UiEventSystem::Of(t.GetEngine());
  t.TouchDown(0, {950, 1750});
  t.TouchDown(1, {300, 300});
  t.Step();
  EXPECT_TRUE(events.IsFingerOverControl(0));
  EXPECT_FALSE(events.IsFingerOverControl(1));
  EXPECT_FALSE(events.IsFingerOverControl(2)) << "no such finger";
  // Moved away in the same tick (a panel sliding off): the answer follows at once.
  button.GetLayoutRect()->anchoredPosition = {0, 0};
  // No step has run since the button moved to 0..150 on both axes, so a result cached from the
  // last tick would still put finger 0 over it.
  EXPECT_FALSE(events.IsFingerOverControl(0));
  EXPECT_TRUE(events.IsPointOverControl({50, 50}));
}

// Records what a button hears.
struct ButtonLog {
  std::vector<std::string> heard;
  // The handlers keep a pointer to this log, so it must neither move nor be destroyed while the
  // button can still raise events.
  void Attach(UiButton& b) {
    b.onClick.Subscribe([this] { heard.push_back("click"); });
    b.pointerDown.Subscribe([this] { heard.push_back("down"); });
    b.pointerUp.Subscribe([this] { heard.push_back("up"); });
    b.pointerEnter.Subscribe([this] { heard.push_back("enter"); });
    b.pointerExit.Subscribe([this] { heard.push_back("exit"); });
  }
};

// The button covers x 100 to 400 and y 100 to 200, so (200, 150) is on it and (600, 600) is off
// it. The stretched child target lies on top, so a press there has to pass from the child to the
// button.
class ButtonEvents : public HitTesting {
 protected:
  ButtonEvents() {
    image = &Box("Button", {100, 100, 300, 100});
    button = &image->GetObject().AddComponent<UiButton>();
    log.Attach(*button);
    // A label on the button: touches on it still press the button.
    AddRect("Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &image->GetObject())
        .GetObject()
        .AddComponent<RaycastTarget>();
  }
  UiImage* image = nullptr;
  UiButton* button = nullptr;
  ButtonLog log;
};

using Heard = std::vector<std::string>;

TEST_F(ButtonEvents, ATapRaisesDownUpClickInThatOrderAndTintsWhilePressed) {
  t.TouchDown(0, {200, 150});
  t.Step();
  EXPECT_EQ(log.heard, (Heard{"enter", "down"}));
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(image->StateTint(), button->pressedColor);
  t.TouchUp(0, {210, 150});
  t.Step();
  // Lifting also ends the hover, so an exit follows the click without any move.
  EXPECT_EQ(log.heard, (Heard{"enter", "down", "up", "click", "exit"}));
  EXPECT_EQ(image->StateTint(), button->normalColor);
}

TEST_F(ButtonEvents, SlidingOffAndLiftingElsewhereIsNoClick) {
  t.TouchDown(0, {200, 150});
  t.Step();
  t.TouchMove(0, {600, 600});
  t.Step();
  EXPECT_FALSE(button->IsPressed()) << "pressed look only while the finger is over it";
  t.TouchMove(0, {620, 600});
  t.Step();
  t.TouchUp(0, {620, 600});
  t.Step();
  // The second move outside adds no second exit, and the up still arrives because the button keeps
  // its touch until the finger lifts.
  EXPECT_EQ(log.heard, (Heard{"enter", "down", "exit", "up"}));
}

TEST_F(ButtonEvents, SlidingBackOnBeforeLiftingStillClicks) {
  t.TouchDown(0, {200, 150});
  t.Step();
  t.TouchMove(0, {600, 600});
  t.Step();
  t.TouchMove(0, {250, 150});
  t.Step();
  // The press was never given up, so coming back restores the pressed look with a new enter but no
  // second down.
  EXPECT_TRUE(button->IsPressed());
  t.TouchUp(0, {250, 150});
  t.Step();
  EXPECT_EQ(log.heard, (Heard{"enter", "down", "exit", "enter", "up", "click", "exit"}));
}

TEST_F(ButtonEvents, ACancelledTouchReleasesWithoutAClick) {
  t.TouchDown(0, {200, 150});
  t.Step();
  t.GetInput().Queue(InputEvent::TouchCancel(0));
  t.Step();
  // The finger was still over the button, so the missing click is due to the cancel alone.
  EXPECT_EQ(log.heard, (Heard{"enter", "down", "up", "exit"}));
}

TEST_F(ButtonEvents, ANonInteractableButtonBlocksButHearsNothingAndLooksDisabled) {
  button->interactable = false;
  Tap({200, 150});
  EXPECT_TRUE(log.heard.empty());
  EXPECT_TRUE(UiEventSystem::Of(t.GetEngine()).IsPointOverControl({200, 150}));
  EXPECT_EQ(image->StateTint(), button->disabledColor);
  button->interactable = true;
  // The tint is compared after a step has run with the new value.
  t.Step();
  EXPECT_EQ(image->StateTint(), button->normalColor);
}

TEST_F(ButtonEvents, TheClickComesInTheTickOfTheLiftBeforeAnyUpdate) {
  uint64_t clickTick = 0;
  button->onClick.Subscribe([&] { clickTick = t.GetEngine().GetTime().TickCount(); });
  t.TouchDown(0, {200, 150});
  t.Step();
  t.TouchUp(0, {200, 150});
  t.Step();
  // A click raised one tick late would leave clickTick at 0 here.
  EXPECT_EQ(clickTick, t.GetEngine().GetTime().TickCount());
}

TEST_F(ButtonEvents, TwoFingersOnTwoButtonsAreTrackedApart) {
  UiImage& other = Box("Other", {600, 100, 300, 100});
  auto& second = other.GetObject().AddComponent<UiButton>();
  ButtonLog secondLog;
  secondLog.Attach(second);
  t.TouchDown(0, {200, 150});
  t.TouchDown(1, {700, 150});
  t.Step();
  // Finger 1 lifts first, which must neither release nor click the button that finger 0 still
  // holds.
  t.TouchUp(1, {700, 150});
  t.Step();
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(secondLog.heard, (Heard{"enter", "down", "up", "click", "exit"}));
  t.TouchUp(0, {200, 150});
  t.Step();
  EXPECT_EQ(log.heard, (Heard{"enter", "down", "up", "click", "exit"}));
}

TEST_F(ButtonEvents, AButtonDestroyedWhilePressedHearsNothingMore) {
  t.TouchDown(0, {200, 150});
  t.Step();
  // The log belongs to the fixture and can still be read, but button must not be used after this.
  t.GetEngine().Destroy(button->GetObject());
  t.Step();
  t.TouchUp(0, {200, 150});
  t.Step();
  EXPECT_EQ(log.heard, (Heard{"enter", "down"}));
}

}  // namespace
}  // namespace engine::testing
