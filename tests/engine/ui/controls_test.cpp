/*
 * Drives sliders and toggles with simulated touches and checks the value, what is shown on screen
 * and who gets told. The fixtures build each control from plain rectangles, wire up the parts it
 * moves or shows, and set a starting value without notifying. The tests then touch screen points
 * worked out from those rectangles and step the engine so that the input is handled. Recorded
 * change events show both that listeners hear of real changes and that they hear nothing
 * otherwise.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/raycast_target.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_toggle.h"
#include "engine/ui/ui_toggle_group.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// A slider as the screens build one: a track 400 wide at (100, 100), a fill area and a handle
// area stretched over it, the fill and a 40-wide handle inside them.
class SliderTest : public UiFixture {
 protected:
  SliderTest() {
    LayoutRect& track = AddRect("Slider", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 40}});
    track.GetObject().AddComponent<RaycastTarget>();
    LayoutRect& fillArea =
        AddRect("Fill Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &track.GetObject());
    fill = &AddRect("Fill", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &fillArea.GetObject());
    LayoutRect& handleArea =
        AddRect("Handle Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &track.GetObject());
    // Both horizontal anchors coincide, so the width is the fixed 40, while the vertical anchors
    // stretch it to the height of its area.
    handle = &AddRect("Handle", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {40, 0}},
                      &handleArea.GetObject());
    handle->GetObject().AddComponent<RaycastTarget>();
    slider = &track.GetObject().AddComponent<UiSlider>();
    slider->fillRect = Ref<LayoutRect>(fill);
    slider->handleRect = Ref<LayoutRect>(handle);
    slider->valueChanged.Subscribe([this](float v) { changes.push_back(v); });
    // Comes after the parts are wired and the listener added: the start value is set quietly, so
    // changes is still empty when a test begins.
    slider->SetValueWithoutNotify(0);
  }
  float HandleCentreX() const { return handle->ScreenBounds().Center().x; }

  UiSlider* slider = nullptr;
  LayoutRect* fill = nullptr;
  LayoutRect* handle = nullptr;
  std::vector<float> changes;
};

// The track spans x 100 to 500, so a press at 200 gives (200 - 100) / 400 = 0.25 and a drag to 400
// gives 0.75. The drag's y of 300 is well outside the track's 100 to 140.
TEST_F(SliderTest, PressingTheTrackJumpsThereAndDraggingFollowsTheFinger) {
  t.TouchDown(0, {200, 120});
  t.Step();
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-5f);
  EXPECT_NEAR(fill->ScreenBounds().XMax(), 200, 1e-3f) << "fill reaches the value";
  EXPECT_NEAR(HandleCentreX(), 200, 1e-3f);
  t.TouchMove(0, {400, 300});  // off the slider: the drag still belongs to it
  t.Step();
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-5f);
  t.TouchMove(0, {900, 300});
  t.Step();
  EXPECT_EQ(slider->Value(), 1.0f) << "clamped to the range";
  t.TouchUp(0, {900, 300});
  t.Step();
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

TEST_F(SliderTest, GrabbingTheHandleOffCentreDoesNotMakeItJump) {
  slider->SetValue(0.5f);  // handle centred at x = 300, spanning 280..320
  changes.clear();
  t.TouchDown(0, {310, 120});
  t.Step();
  EXPECT_EQ(slider->Value(), 0.5f);
  EXPECT_TRUE(changes.empty());
  // The grip is 10 right of the handle's centre and must stay so: the centre goes to 340, and (340
  // - 100) / 400 = 0.6. Centring the handle on the finger would give 0.625.
  t.TouchMove(0, {350, 120});
  t.Step();
  EXPECT_NEAR(slider->Value(), 0.6f, 1e-5f);
}

TEST_F(SliderTest, RangeWholeNumbersAndDirectionShapeTheValueAndTheFill) {
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  slider->SetValue(3.4f);
  EXPECT_EQ(slider->Value(), 3.0f);
  slider->SetValue(3.2f);  // rounds to the same value: nobody is told
  EXPECT_EQ(changes, (std::vector<float>{3.0f}));
  slider->direction = SliderDirection::RightToLeft;
  // 2 out of 10 fills a fifth of the 400 wide track, 80 units measured from the right edge at 500,
  // so the fill begins at 420.
  slider->SetValue(2);
  EXPECT_NEAR(fill->ScreenBounds().x, 420, 1e-3f) << "fills from the right edge";
  EXPECT_NEAR(fill->ScreenBounds().XMax(), 500, 1e-3f);
  slider->interactable = false;
  // Were the slider enabled, this press would give (500 - 150) / 400 x 10 = 8.75, rounded to 9, so
  // an unchanged 2 shows the touch was ignored.
  t.TouchDown(0, {150, 120});
  t.Step();
  EXPECT_EQ(slider->Value(), 2.0f) << "a disabled slider ignores the finger";
}

class ToggleTest : public UiFixture {
 protected:
  // The box is 80 square with its corner at (x, 100), so its centre, where the tests tap, is (x +
  // 40, 140).
  UiToggle& MakeToggle(const char* name, float x) {
    LayoutRect& r = AddRect(name, {{0, 0}, {0, 0}, {0, 0}, {x, 100}, {80, 80}});
    r.GetObject().AddComponent<UiImage>();
    LayoutRect& mark =
        AddRect("Checkmark", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &r.GetObject());
    auto& toggle = r.GetObject().AddComponent<UiToggle>();
    toggle.graphic = Ref<UiGraphic>(&mark.GetObject().AddComponent<UiImage>());
    // Set after the graphic is assigned, so the checkmark starts hidden to match the off state.
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
  }
};

TEST_F(ToggleTest, AClickFlipsItAndShowsTheCheckmark) {
  UiToggle& toggle = MakeToggle("Music", 100);
  std::vector<bool> heard;
  toggle.valueChanged.Subscribe([&](bool on) { heard.push_back(on); });
  EXPECT_FALSE(toggle.graphic->Enabled());
  Tap({140, 140});
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(toggle.graphic->Enabled());
  Tap({140, 140});
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// With allowSwitchOff unset, tapping the toggle that is on changes nothing; once it is set, the
// same tap leaves the group with none on. A toggle switched off by its neighbour still tells its
// listeners, which is why A hears false without being tapped again.
TEST_F(ToggleTest, AGroupKeepsOneOnAndOnlyLetsGoWhenAllowed) {
  UiToggle& a = MakeToggle("A", 100);
  UiToggle& b = MakeToggle("B", 300);
  auto& group = t.Create("Group").AddComponent<UiToggleGroup>();
  a.SetGroup(&group);
  b.SetGroup(&group);
  std::vector<bool> aHeard;
  a.valueChanged.Subscribe([&](bool on) { aHeard.push_back(on); });

  Tap({140, 140});
  EXPECT_TRUE(a.IsOn());
  Tap({340, 140});
  EXPECT_TRUE(b.IsOn());
  EXPECT_FALSE(a.IsOn()) << "turning one on turns the other off";
  EXPECT_EQ(aHeard, (std::vector<bool>{true, false}));
  Tap({340, 140});
  EXPECT_TRUE(b.IsOn()) << "the group needs one on";
  group.allowSwitchOff = true;
  Tap({340, 140});
  EXPECT_FALSE(b.IsOn());
  EXPECT_FALSE(group.AnyTogglesOn());
}

}  // namespace
}  // namespace engine::testing
