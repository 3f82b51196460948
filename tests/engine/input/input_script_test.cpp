/*
 * Checks that script text turns into timed input events, window sizes and interface actions, that
 * bad lines come back as errors naming their line, and that the results are handed out on their
 * ticks. Most tests pass a string to ParseInputScript and read the script or the errors it
 * returns. The playback test goes further: it gives the parsed script to a TestEngine's input and
 * steps the engine, so parsing, playing and touch state are checked together.
 */
#include <gtest/gtest.h>

#include "engine/input/input_script.h"
#include "engine/input/input_script_player.h"
#include "support/test_engine.h"

namespace engine::test {
namespace {

TEST(InputScriptTest, ParsesTheDocumentedExample) {
  InputScriptParse p = ParseInputScript(R"(# grab with the left hand and pull it up
1  touch down 0 800 400
2  touch move 0 800 300   # dragging down lifts the hand
3  touch up   0 800 300
5  key press  space
5  touch cancel 1
7  window size 960 540   # turned to landscape
)");
  // The message is built only when the assertion fails, so errors[0] is not read from an empty
  // list on success.
  ASSERT_TRUE(p.Ok()) << p.errors[0];
  const auto& e = p.script.events;
  // Five event lines give six events, because 'key press' makes a down and an up. The window line
  // goes to windowSizes instead.
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e[0].tick, 1u);
  EXPECT_EQ(e[0].event.kind, InputEvent::Kind::TouchDown);
  EXPECT_EQ(e[0].event.position, (Vec2{800, 400}));
  EXPECT_EQ(e[3].event.kind, InputEvent::Kind::KeyDown);
  EXPECT_EQ(e[3].event.key, Key::Space);
  EXPECT_EQ(e[4].event.kind, InputEvent::Kind::TouchCancel);
  // The cancel of tick 5 stands before this release although its line comes after the press, so
  // the list is ordered by tick and not by line.
  EXPECT_EQ(e[5].tick, 6u);  // the press's release, one tick later
  EXPECT_EQ(e[5].event.kind, InputEvent::Kind::KeyUp);
  EXPECT_EQ(p.script.windowSizes, (std::vector<TimedWindowSize>{{7, 960, 540}}));
}

TEST(InputScriptTest, ErrorsNameTheLineAndTheFix) {
  // The error text is searched for inside the message, so a case may give just a part of it, such
  // as "with TICKS from 1 to 36000".
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"x touch down 0 1 1", "line 1: 'x' is not a tick number"},
      {"0 key down A", "line 1: '0' is not a tick number"},
      {"\n\n3 key down Spce", "line 3: unknown key 'Spce'"},
      {"1 key hold A", "line 1: unknown key action 'hold'"},
      {"1 touch down 0 1", "line 1: expected 'touch down FINGER X Y'"},
      {"1 touch down 12 1 1", "line 1: '12' is not a finger id from 0 to 9"},
      {"1 touch move 0 1 nan", "line 1: '1 nan' is not a pixel position"},
      {"1 mouse down", "line 1: unknown event 'mouse'"},
      {"5 key down A\n4 key up A", "line 2: tick 4 comes after tick 5"},
      {"1 touch", "line 1: expected 'touch down|move|up|cancel ...'"},
      {"1 window size 960", "line 1: expected 'window size WIDTH HEIGHT'"},
      {"1 window move 960 540", "line 1: expected 'window size WIDTH HEIGHT'"},
      {"1 window size 0 540", "line 1: '0 540' is not a window size"},
      {"1 window size 960 99999", "give pixels from 1 to 16384"},
      {"3 key down A\n2 window size 960 540", "line 2: tick 2 comes after tick 3"},
      {"1 ui tap \"PLAY\"", "line 1: unknown ui action 'tap'"},
      {"1 ui click PLAY", "line 1: expected 'ui click \"LABEL\"', the label in double quotes"},
      {"1 ui click \"PLAY", "line 1: expected 'ui click \"LABEL\"', the label in double quotes"},
      {"1 ui click \"\"", "with a label that is not empty"},
      {"1 ui click \"PLAY\" 3", "line 1: expected 'ui click \"LABEL\"'"},
      {"1 ui hold \"PLAY\"", "line 1: expected 'ui hold \"LABEL\" TICKS', with TICKS from 1"},
      {"1 ui hold \"PLAY\" 0", "with TICKS from 1 to 36000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    InputScriptParse p = ParseInputScript(c.text);
    // One bad line gives one error, and the test must stop here otherwise, since the next check
    // indexes the list.
    ASSERT_EQ(p.errors.size(), 1u);
    EXPECT_NE(p.errors[0].find(c.error), std::string::npos) << p.errors[0];
  }
  // Every bad line is reported, not only the first.
  EXPECT_EQ(ParseInputScript("1 key down Nope\n2 key down A\n3 bad").errors.size(), 2u);
}

TEST(InputScriptTest, InterfaceLinesKeepTheirLabelLineAndHold) {
  InputScriptParse p = ParseInputScript(
      "# menus\n"
      "10 ui click \"PLAY\"\n"
      "12   ui hold \"  Coins # 2 \" 30   # a label may hold spaces and '#'\n"
      "12 key press A\n");
  ASSERT_TRUE(p.Ok()) << p.errors[0];
  ASSERT_EQ(p.script.uiActions.size(), 2u);
  EXPECT_EQ(p.script.uiActions[0].tick, 10u);
  EXPECT_EQ(p.script.uiActions[0].line, 2);
  EXPECT_EQ(p.script.uiActions[0].label, "PLAY");
  EXPECT_EQ(p.script.uiActions[0].holdTicks, 1) << "a click lifts on the next tick";
  // Inside the quotes spaces are kept and '#' is plain text; the '#' after the 30 does start a
  // comment.
  EXPECT_EQ(p.script.uiActions[1].label, "  Coins # 2 ");
  EXPECT_EQ(p.script.uiActions[1].holdTicks, 30);
  EXPECT_EQ(p.script.events.size(), 2u);

  InputScriptPlayer player(p.script);
  std::vector<TimedUiAction> due;
  player.FeedUiActions(9, due);
  EXPECT_TRUE(due.empty());
  // The call jumps from tick 9 to 12 and still delivers the action of tick 10, so nothing is lost
  // when ticks are skipped.
  player.FeedUiActions(12, due);
  EXPECT_EQ(due.size(), 2u);
  EXPECT_FALSE(player.Finished()) << "the key events are still to come";
}

TEST(InputScriptTest, PlayerFeedsEventsOnTheirTicks) {
  TestEngine t;
  InputScriptParse p = ParseInputScript("2 touch down 0 10 10\n4 touch up 0 10 20\n4 key down Q\n");
  ASSERT_TRUE(p.Ok());
  t.GetInput().PlayScript(std::move(p.script));
  t.Step();
  EXPECT_EQ(t.GetInput().TouchCount(), 0);
  t.Step();
  ASSERT_EQ(t.GetInput().TouchCount(), 1);
  EXPECT_EQ(t.GetInput().GetTouch(0).phase, TouchPhase::Began);
  // These two steps reach tick 4. A lifted finger is still listed during the step it ends in,
  // which is why GetTouch(0) is valid below.
  t.Step(2);
  EXPECT_EQ(t.GetInput().GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(t.GetInput().GetKeyDown(Key::Q));
  EXPECT_TRUE(t.GetInput().ScriptFinished());
}

TEST(InputScriptTest, MissingFileIsOneError) {
  InputScriptParse p = LoadInputScript("/nonexistent/script.txt");
  ASSERT_EQ(p.errors.size(), 1u);
  EXPECT_NE(p.errors[0].find("cannot read input script"), std::string::npos);
}

}  // namespace
}  // namespace engine::test
