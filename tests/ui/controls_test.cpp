// The small controls and effects: the hold button, the toggle switch, the two slider add-ons, the
// depressing button, the bouncing element, the pop-up button, the fading text, the colour groups
// and the canvas's adjustment to the screen's shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "support/test_engine.h"
#include "ui/bouncing_ui_element.h"
#include "ui/button_that_depresses_contents_when_pressed.h"
#include "ui/button_with_hold_event.h"
#include "ui/canvas_aspect_adjuster.h"
#include "ui/colour_schemed_tmp.h"
#include "ui/fade_in_out_text.h"
#include "ui/gradual_slider.h"
#include "ui/popup_button.h"
#include "ui/simple_slider.h"
#include "ui/toggle_switch.h"
#include "ui/ui_sounds.h"

namespace handhold {
namespace {

// Gives each test a headless engine with one scaled canvas, on which controls are built in code
// and driven by queued touches. Press and Release only queue an event, so a tick has to run before
// its effect can be checked. The engine owns the objects, so a reference handed out here is good
// only until its object is destroyed.
class ControlsTest : public ::testing::Test {
 protected:
  ControlsTest() {
    canvasObject = &t.Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::CanvasScaler>();
  }
  engine::LayoutRect& Rect(const std::string& name, engine::SceneObject* parent = nullptr,
                           engine::Vec2 size = {200, 100}) {
    auto& rect = t.Create(name, parent ? parent : canvasObject).AddComponent<engine::LayoutRect>();
    rect.sizeDelta = size;
    return rect;
  }
  // A control in the middle of the screen: every touch at the centre lands on it.
  template <class T>
  T& Control(const std::string& name) {
    engine::LayoutRect& rect = Rect(name);
    rect.GetObject().AddComponent<engine::UiImage>();
    return rect.GetObject().AddComponent<T>();
  }
  void Press() { t.TouchDown(0, kCentre); }
  void Release() { t.TouchUp(0, kCentre); }
  // Whole ticks for that many seconds of game time at time scale 1.
  void Seconds(float s) { t.Step(static_cast<int>(s * 60 + 0.5f)); }

  // Half of 1080 by 1920, in pixels from the bottom left. The tests that slide a finger off a
  // control move it to {5, 5}, in the corner far from the centred 200 by 100 rectangle.
  static constexpr engine::Vec2 kCentre{540, 960};
  engine::test::TestEngine t;
  engine::SceneObject* canvasObject = nullptr;
};

TEST_F(ControlsTest, HoldButtonTellsHoldsFromClicks) {
  struct Case {
    const char* name;
    int heldTicks;  // ticks between the landing and the lift
    bool slideOff;  // the finger leaves the button before lifting
    // How often each event fires over the whole gesture. A lift over the button counts as a
    // release even when no hold was reached, a reached hold takes away the click, and a finger
    // lifted elsewhere produces none of the three.
    int holds, releases, clicks;
  };
  // 0.3 s is 18 ticks; the hold is noticed on the tick after the time is reached.
  for (const Case& c : {Case{"a short press clicks", 5, false, 0, 1, 1},
                        Case{"0.29 s releases and clicks without a hold", 17, false, 0, 1, 1},
                        Case{"a hold swallows its click", 30, false, 1, 1, 0},
                        Case{"leaving the button ends the hold quietly", 30, true, 0, 0, 0}}) {
    auto& button = Control<ButtonWithHoldEvent>(c.name);
    int holds = 0, releases = 0, clicks = 0;
    button.m_OnButtonHeldDown.Subscribe([&] { ++holds; });
    button.m_OnButtonReleasedAfterHeld.Subscribe([&] { ++releases; });
    button.onClick.Subscribe([&] { ++clicks; });
    Press();
    if (c.slideOff) {
      // Two ticks on the button are far short of the 18 a hold needs. The 30 ticks that follow are
      // spent outside, and they must not complete the hold.
      t.Step(2);
      t.TouchMove(0, {5, 5});
      t.Step(c.heldTicks);
      t.TouchUp(0, {5, 5});
    } else {
      t.Step(c.heldTicks);
      Release();
    }
    t.Step(2);
    EXPECT_EQ(holds, c.holds) << c.name;
    EXPECT_EQ(releases, c.releases) << c.name;
    EXPECT_EQ(clicks, c.clicks) << c.name;
    EXPECT_FALSE(button.IsHeldDown()) << c.name;
    // Every case puts its button at the same centre, so the old one is removed and a tick run
    // before the next case presses there.
    t.GetEngine().Destroy(button.GetObject());
    t.Step();
  }
}

TEST_F(ControlsTest, ToggleSwitchSlidesItsKnobAndChangesOnceADoubleClick) {
  engine::LayoutRect& knob = Rect("Knob");
  knob.GetObject().AddComponent<engine::UiImage>();
  ToggleSwitch* made = nullptr;
  t.GetEngine().Build([&] {
    made = &t.Create("Switch").AddComponent<ToggleSwitch>();
    made->movingPiece = &knob;
  });
  ToggleSwitch& toggle = *made;
  toggle.SetInitialState(false);
  std::vector<bool> announced;
  toggle.Toggled.Subscribe([&](bool on) { announced.push_back(on); });
  int clicks = 0;
  // The handler refers to the local counter while the event is reached through a static call, so
  // the subscription is removed before the test returns.
  const auto sound = UiSounds::Requested().Subscribe([&](UiSound s) {
    if (s == UiSound::ButtonClick) ++clicks;
  });
  EXPECT_EQ(knob.anchoredPosition.x, toggle.offPos);
  EXPECT_EQ(knob.GetObject().GetComponent<engine::UiImage>()->color, toggle.offColour);

  toggle.Toggle();
  t.Step(3);
  toggle.Toggle();  // within 0.2 s: ignored
  EXPECT_TRUE(announced.empty()) << "announced when the slide ends";
  // The first slide is 3 ticks in and needs 12, so 15 in all see it finished. Had the second call
  // counted, the knob would not rest at onPos after a single announcement of true.
  t.Step(12);
  EXPECT_EQ(announced, std::vector<bool>{true});
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_FLOAT_EQ(knob.anchoredPosition.x, toggle.onPos);
  EXPECT_EQ(knob.GetObject().GetComponent<engine::UiImage>()->color, toggle.onColour);
  EXPECT_EQ(clicks, 1);

  toggle.SetInitialState(false);
  EXPECT_EQ(announced.size(), 1u) << "setting the state announces nothing";
  UiSounds::Requested().Unsubscribe(sound);
}

TEST_F(ControlsTest, GradualSliderMovesFasterForBiggerChanges) {
  struct Case {
    float from, to, perSecond;
  };
  // A change of 0.5 runs at 1.5 per second and one of 1.0 at 3.0, so both take a third of a
  // second. The small change of 0.1 runs at 0.99, quicker for its size, and takes about a tenth.
  for (Case c : {Case{0.5f, 0.6f, 0.99f}, Case{1.0f, 0.5f, 1.5f}, Case{0.0f, 1.0f, 3.0f}}) {
    auto& slider = Control<engine::UiSlider>("Bar");
    auto& gradual = slider.GetObject().AddComponent<GradualSlider>();
    gradual.SetValue(c.from, true);
    gradual.SetValue(c.to);
    EXPECT_FLOAT_EQ(gradual.adjustedSpeed, c.perSecond);
    t.GetEngine().GetTime().SetTimeScale(0);  // bars settle while paused
    t.Step(6);
    // Six ticks are 0.1 s, so the bar has moved by a tenth of its speed: 0.099, 0.15 and 0.3 in
    // the three cases. Even the smallest change is still just short of its target here.
    EXPECT_NEAR(std::abs(slider.Value() - c.from), c.perSecond * 0.1f, 1e-4f);
    t.Step(120);
    EXPECT_FLOAT_EQ(slider.Value(), c.to);
    EXPECT_FALSE(gradual.needsToChangeValue);
    t.GetEngine().GetTime().SetTimeScale(1);
    t.GetEngine().Destroy(slider.GetObject());
    t.Step();
  }
}

TEST_F(ControlsTest, SimpleSliderSnapsLowValuesToOffAndShowsItsLabel) {
  engine::UiSlider* slider = nullptr;
  engine::SceneObject* label = nullptr;
  t.GetEngine().Build([&] {
    slider = &Control<engine::UiSlider>("Volume");
    label = &t.Create("Off", &slider->GetObject());
    slider->GetObject().AddComponent<SimpleSlider>().disabledLabel = label;
  });
  EXPECT_FALSE(label->ActiveSelf()) << "hidden when created";
  struct Step {
    float set, value;
    bool labelShown;
  };
  // The steps share one slider, so the label has to come and go repeatedly. They also pin the
  // limit: 0.05 still snaps to 0, while 0.06 is kept as it is.
  for (Step s : {Step{0.5f, 0.5f, false}, Step{0.05f, 0, true}, Step{0.3f, 0.3f, false},
                 Step{0, 0, true}, Step{0.06f, 0.06f, false}}) {
    slider->SetValue(s.set);
    EXPECT_FLOAT_EQ(slider->Value(), s.value) << s.set;
    EXPECT_EQ(label->ActiveSelf(), s.labelShown) << s.set;
  }
}

TEST_F(ControlsTest, DepressingButtonMovesItsContentsUntilTheRelease) {
  ButtonThatDepressesContentsWhenPressed* button = nullptr;
  engine::LayoutRect* label = nullptr;
  t.GetEngine().Build([&] {
    button = &Control<ButtonThatDepressesContentsWhenPressed>("Button");
    // Added to the label's own offset, not put in its place: 4 with -8 gives -4 while pressed, and
    // the release restores 4.
    button->depressionAmount = -8;
    label = &Rect("Label", &button->GetObject());
    label->anchoredPosition = {0, 4};
  });
  int clicks = 0;
  button->onClick.Subscribe([&] { ++clicks; });
  Press();
  t.Step();
  EXPECT_FLOAT_EQ(label->anchoredPosition.y, -4);
  t.TouchMove(0, {5, 5});
  t.Step();
  EXPECT_FLOAT_EQ(label->anchoredPosition.y, -4) << "leaving does not undo it";
  t.TouchUp(0, {5, 5});
  t.Step();
  EXPECT_FLOAT_EQ(label->anchoredPosition.y, 4) << "the release does";
  Press();
  t.Step();
  Release();
  t.Step();
  EXPECT_FLOAT_EQ(label->anchoredPosition.y, 4);
  // Two presses but one click: the first finger was lifted outside the button, which restores the
  // label without clicking.
  EXPECT_EQ(clicks, 1) << "and it still clicks";

  auto& row = Rect("Row");
  row.GetObject().AddComponent<engine::HorizontalLayoutGroup>();
  row.GetObject().AddComponent<ButtonThatDepressesContentsWhenPressed>();
  // The warning comes as the component is added, so no press or tick is needed to see it.
  EXPECT_TRUE(t.Log().Contains(
      "ButtonThatDepressesContentsWhenPressed should not be used on same object that contains "
      "layout group :("));
}

TEST_F(ControlsTest, BouncingElementRestsAtTheFarEndAndTurnsAtTheStart) {
  engine::LayoutRect& arrow = Rect("Arrow");
  arrow.anchoredPosition = {10, 100};
  auto& bounce = arrow.GetObject().AddComponent<BouncingUIElement>();
  // The far end is 20 above the position the element had when the component was added, so
  // anchoredPosition has to be set first.
  EXPECT_EQ(bounce.endPosition.y, 120);
  t.GetEngine().GetTime().SetTimeScale(0);
  t.Step(60);  // 1 s out
  EXPECT_NEAR(arrow.anchoredPosition.y, 120, 0.01f);
  // Tick 71 of 72: 60 for the way out and 12 for the rest. The 30 ticks after it end at 101, part
  // of the way back, so the position must lie strictly between 100 and 120.
  t.Step(11);  // resting 0.2 s in all at the far end
  EXPECT_NEAR(arrow.anchoredPosition.y, 120, 0.01f);
  t.Step(30);
  EXPECT_LT(arrow.anchoredPosition.y, 120);
  EXPECT_GT(arrow.anchoredPosition.y, 100);

  t.Create("NoRect").AddComponent<BouncingUIElement>();
  EXPECT_TRUE(t.Log().Contains("BouncingUIElement could not find rect transform. THis is fatal."));
}

TEST_F(ControlsTest, PopupButtonGrowsInAndShrinksOut) {
  engine::LayoutRect& rect = Rect("Play");
  auto& button = rect.GetObject().AddComponent<PopupButton>();
  // Scale 0 straight after creation: the button stays invisible until ShowButton is called.
  EXPECT_EQ(rect.GetTransform().LocalScale().x, 0);
  button.ShowButton();
  // With game time stopped the button still grows, so its animation runs on real time. The 18
  // ticks are 0.3 s, the full length of either direction.
  t.GetEngine().GetTime().SetTimeScale(0);
  t.Step(18);
  EXPECT_NEAR(rect.GetTransform().LocalScale().x, 1, 1e-4f);
  button.HideButton();
  t.Step(18);
  EXPECT_NEAR(rect.GetTransform().LocalScale().x, 0, 1e-4f);
  button.ShowButton();
  t.Step(18);
  EXPECT_NEAR(rect.GetTransform().LocalScale().x, 1, 1e-4f) << "it replays";
}

TEST_F(ControlsTest, FadingTextFadesInWaitsAndFadesOutEveryTimeItIsShown) {
  engine::LayoutRect& rect = Rect("Notice");
  auto& text = rect.GetObject().AddComponent<engine::UiText>();
  auto& fade = rect.GetObject().AddComponent<FadeInOutText>();
  int fadedOut = 0;
  fade.textFadedOut.Subscribe([&] { ++fadedOut; });
  EXPECT_FALSE(rect.GetObject().ActiveSelf());
  // One round lasts 210 ticks: 30 to fade in, 150 of waiting and 30 to fade out, after which the
  // object deactivates itself. The second round shows that Show starts over from that state and
  // that the event fires once per round.
  for (int round = 0; round < 2; ++round) {
    fade.Show();
    EXPECT_TRUE(rect.GetObject().ActiveSelf());
    t.Step(30);
    EXPECT_NEAR(text.Alpha(), 1, 1e-4f);
    t.Step(150 + 30);
    EXPECT_FALSE(rect.GetObject().ActiveSelf());
    EXPECT_EQ(fadedOut, round + 1);
  }

  engine::LayoutRect& other = Rect("Manual");
  auto& manualText = other.GetObject().AddComponent<engine::UiText>();
  FadeInOutText* manual = nullptr;
  t.GetEngine().Build([&] {
    manual = &other.GetObject().AddComponent<FadeInOutText>();
    manual->autoFadeOut = false;
  });
  manual->Show();
  t.Step(200);
  EXPECT_TRUE(other.GetObject().ActiveSelf()) << "no fade out by itself";
  // An automatic fade would have started at tick 180, so at tick 200 it is the full alpha that
  // shows none is running; the object would still be active in either case.
  EXPECT_NEAR(manualText.Alpha(), 1, 1e-4f);
  manual->Hide();
  t.Step(31);
  EXPECT_FALSE(other.GetObject().ActiveSelf());
}

TEST_F(ControlsTest, ColourGroupsRecolourTheirTextsAndAFarIndexMakesTheGroupsBetween) {
  // The groups are static and outlast a test, so labels left by an earlier one would upset the
  // counts below.
  ColourSchemedTMP::ClearCache({});
  auto label = [&](const std::string& name, int group) -> engine::UiText& {
    engine::LayoutRect& rect = Rect(name);
    auto& text = rect.GetObject().AddComponent<engine::UiText>();
    // The group is set inside Build, so it is known by the time the label registers; the count of
    // groups is checked without a tick in between.
    t.GetEngine().Build(
        [&] { rect.GetObject().AddComponent<ColourSchemedTMP>().textGroup = group; });
    return text;
  };
  engine::UiText& a = label("A", 0);
  engine::UiText& far = label("Far", 3);  // past the next group: groups 1 and 2 are made too
  ASSERT_EQ(ColourSchemedTMP::texts.size(), 4u);
  // Reaches the text in group 0 but leaves the one in group 3 white.
  ColourSchemedTMP::SetSimpleColourInvertedState(true);
  EXPECT_EQ(a.color, ColourSchemedTMP::invertedColour);
  EXPECT_EQ(far.color, engine::Color::White());
  ColourSchemedTMP::UpdateGroupColour(3, engine::Color::Black());
  EXPECT_EQ(far.color, engine::Color::Black());

  // Only groups 0 to 3 exist, so this call logs an error and makes no new group; the count is
  // still 4 below.
  ColourSchemedTMP::UpdateGroupColour(7, engine::Color::Black());
  EXPECT_TRUE(t.Log().Contains(
      "ColourSchemedTMP.UpdateGroupColour is trying to access a group that doesn't exist"));

  // The argument lists the groups to keep. Group 0 loses its text but its slot remains, so index 3
  // still means the same group; with an empty list the slots go as well.
  ColourSchemedTMP::ClearCache({3});
  EXPECT_EQ(ColourSchemedTMP::texts.size(), 4u) << "the groups stay";
  EXPECT_TRUE(ColourSchemedTMP::texts[0].empty());
  EXPECT_EQ(ColourSchemedTMP::texts[3].size(), 1u);
  ColourSchemedTMP::ClearCache({});
  EXPECT_TRUE(ColourSchemedTMP::texts.empty());
}

TEST_F(ControlsTest, CanvasAdjusterMatchesTheHeightOnScreensWiderThanTheLayout) {
  struct Case {
    const char* screen;
    int width, height;
    float authored, match;
  };
  // What decides is width over height against 9:16, or 0.5625. The phones give 0.5625 and 0.45 and
  // keep the match of 0, while the 3:4 tablet gives 0.75 and changes to 1, as do both landscape
  // screens.
  for (const Case& c :
       {Case{"9:16 phone", 1080, 1920, 0, 0}, Case{"taller phone", 1080, 2400, 0, 0},
        Case{"3:4 tablet", 1536, 2048, 0, 1}, Case{"16:9 landscape", 1920, 1080, 0, 1},
        Case{"4:3 landscape", 2048, 1536, 0, 1}}) {
    t.GetEngine().System<engine::RenderSystem>().SetTargetSize(c.width, c.height);
    auto& root = t.Create(c.screen);
    root.AddComponent<engine::Canvas>();
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.matchWidthOrHeight = c.authored;
    root.AddComponent<CanvasAspectAdjuster>();
    t.Step();
    EXPECT_EQ(scaler.matchWidthOrHeight, c.match) << c.screen;
    t.GetEngine().Destroy(root);
  }
}

TEST_F(ControlsTest, CanvasAdjusterFollowsTheWindowAsItTurns) {
  auto& render = t.GetEngine().System<engine::RenderSystem>();
  render.SetTargetSize(1080, 2340);  // a tall phone: the layout's own match
  auto& root = t.Create("Canvas");
  root.AddComponent<engine::Canvas>();
  auto& scaler = root.AddComponent<engine::CanvasScaler>();
  scaler.matchWidthOrHeight = 0;
  root.AddComponent<CanvasAspectAdjuster>();
  t.Step();
  EXPECT_EQ(scaler.matchWidthOrHeight, 0);
  render.SetTargetSize(2340, 1080);  // turned: the height keeps the layout on screen
  // No tick runs between the resize and this check, so the adjuster must react to the size change
  // itself. Turning back has to restore the authored 0, which it must therefore remember after
  // overwriting it with 1.
  EXPECT_EQ(scaler.matchWidthOrHeight, 1);
  render.SetTargetSize(1080, 2340);  // and back: matching the height would spill over the sides
  EXPECT_EQ(scaler.matchWidthOrHeight, 0);
}

}  // namespace
}  // namespace handhold
