// Script lines that press controls by label: a click presses on the next tick and lifts on the one
// after, a hold keeps the finger down, and a label no visible, enabled control carries stops the
// script with its line.
#include "engine/ui/ui_script_presser.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class UiScriptPresserTest : public UiFixture {
 protected:
  // The label is both the object's name and the caption's text. RectSpec's default anchors and
  // pivot place the button from the canvas centre, so {0, 200} covers x 390 to 690 and y 1100 to
  // 1220.
  UiButton& Button(const std::string& label, Vec2 at, SceneObject* parent = nullptr) {
    LayoutRect& rect = AddRect(label, {.anchoredPosition = at, .sizeDelta = {300, 120}}, parent);
    rect.GetObject().AddComponent<UiImage>();
    auto& button = rect.GetObject().AddComponent<UiButton>();
    LayoutRect& caption =
        AddRect("Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, &rect.GetObject());
    caption.GetObject().AddComponent<UiText>().text = label;
    return button;
  }
  // A fatal assertion in a helper leaves the helper alone: a script that fails to parse is
  // reported and not played, but the calling test goes on.
  void Play(const std::string& script) {
    InputScriptParse parsed = ParseInputScript(script);
    ASSERT_TRUE(parsed.Ok()) << parsed.errors[0];
    t.GetInput().PlayScript(std::move(parsed.script));
  }
};

TEST_F(UiScriptPresserTest, AClickPressesTheLabelledControlOnTheNextTick) {
  UiButton& play = Button("PLAY", {0, 200});
  UiButton& quit = Button("QUIT", {0, -200});
  int plays = 0, quits = 0;
  play.onClick.Subscribe([&] { ++plays; });
  quit.onClick.Subscribe([&] { ++quits; });
  Play("3 ui click \"PLAY\"\n");
  // The line belongs to tick 3, so the control is still up after three steps, goes down in the
  // fourth and clicks in the fifth.
  t.Step(3);
  EXPECT_FALSE(play.IsPressed());
  t.Step();
  EXPECT_TRUE(play.IsPressed()) << "down on the tick after the line";
  t.Step();
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(quits, 0);
  EXPECT_FALSE(t.GetInput().ScriptFailure());
}

TEST_F(UiScriptPresserTest, AHoldKeepsTheControlDownForItsTicks) {
  UiButton& hold = Button("HOLD", {0, 0});
  int downs = 0, ups = 0;
  hold.pointerDown.Subscribe([&] { ++downs; });
  hold.pointerUp.Subscribe([&] { ++ups; });
  Play("1 ui hold \"HOLD\" 30\n");
  t.Step(2);
  EXPECT_EQ(downs, 1);
  // The finger went down in step 2, so this ends at step 31 with the control still held; the lift
  // comes in step 32, 30 ticks after the press.
  t.Step(29);
  EXPECT_TRUE(hold.IsPressed());
  EXPECT_EQ(ups, 0);
  t.Step();
  EXPECT_EQ(ups, 1);
}

TEST_F(UiScriptPresserTest, ALabelNoPressableControlCarriesFailsTheScriptWithItsLine) {
  UiButton& disabled = Button("LOCKED", {0, 0});
  disabled.interactable = false;
  // An offset of 5000 from the centre puts it far beyond the 1080-wide screen.
  Button("AWAY", {5000, 0});
  Button("UNDER", {0, 400});
  // A veil over the covered button takes its touches.
  LayoutRect& veil = AddRect("Veil", {.anchoredPosition = {0, 400}, .sizeDelta = {600, 400}});
  veil.GetObject().AddComponent<UiImage>();
  Play(
      "2 ui click \"NOWHERE\"   # no control has it\n"
      "2 ui click \"LOCKED\"    # not interactable\n"
      "2 ui click \"AWAY\"      # off screen\n"
      "2 ui click \"UNDER\"     # covered\n");
  t.Step(3);
  ASSERT_TRUE(t.GetInput().ScriptFailure());
  EXPECT_EQ(*t.GetInput().ScriptFailure(),
            "line 1: no visible, enabled control labelled \"NOWHERE\" at tick 2")
      << "the first failure explains the run";
  // ScriptFailure keeps the first message, while the log has one for each of the four lines,
  // numbered from 1 in script order.
  int line = 1;
  for (const char* label : {"NOWHERE", "LOCKED", "AWAY", "UNDER"}) {
    EXPECT_TRUE(t.Log().Contains("line " + std::to_string(line++) +
                                 ": no visible, enabled control labelled \"" + label))
        << label;
  }
}

}  // namespace
}  // namespace engine::testing
