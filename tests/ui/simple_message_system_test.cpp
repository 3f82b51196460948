// The pop-up queue: one pop-up at a time with the rest waiting in order, the veil that stays up
// between queued pop-ups, pauses held until every pausing pop-up has closed, buttons ignored
// while a pop-up moves, the order of the callers' callbacks, and scene changes.
#include "ui/simple_message_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "screens_fixture.h"
#include "ui/pause_darkener.h"

namespace handhold {
namespace {

// Puts pop-ups on screen through Messages(), advances the engine by a counted number of ticks and
// reads back which pop-ups are still open. Close is the usual path: it waits out the opening,
// presses the button, then waits out the closing, by which time the next queued pop-up is up.
// Tests that need to look between those moments step and press by hand. Callbacks append to calls,
// so its contents show both which ones ran and what was on screen when they did.
class SimpleMessageSystemTest : public test::ScreensFixture {
 protected:
  // A pop-up that has closed can still turn up in the component search, so HasClosed filters it
  // out. The order is the one the search gives.
  std::vector<PopupWidget*> Popups() {
    std::vector<PopupWidget*> out;
    for (PopupWidget* p : t.GetEngine().FindComponents<PopupWidget>()) {
      if (!p->HasClosed()) out.push_back(p);
    }
    return out;
  }
  // The last one found, or null when none is up. With an error and a message up together this can
  // be either kind, so callers cast it.
  PopupWidget* Top() {
    auto popups = Popups();
    return popups.empty() ? nullptr : popups.back();
  }
  // Gives "" when nothing is up, so a heading check fails with a readable difference instead of
  // reading through null.
  std::string Heading() {
    PopupWidget* popup = Top();
    return popup != nullptr ? popup->headingText->text : "";
  }
  // Closes the pop-up that is up with its button, once it has opened.
  void Close(bool confirm = true) {
    // 13 ticks at 60 a second are about 0.217 s, just past the 0.2 s opening. A press before that
    // would be ignored and the pop-up would stay.
    t.Step(13);
    if (auto* message = dynamic_cast<GenericMessageWidget*>(Top())) message->CloseMessage();
    if (auto* question = dynamic_cast<GenericConfirmationWidget*>(Top())) {
      question->GiveResponse(confirm);
    }
    // Lets the closing finish and the next queued pop-up open, so a test can read Heading()
    // straight after Close.
    t.Step(13);
  }
  std::vector<std::string> calls;
};

TEST_F(SimpleMessageSystemTest, ThreeMessagesOpenOneAfterAnotherUnderOneVeil) {
  Messages().ShowMessage("One", "first", false);
  Messages().ShowMessage("Two", "second", false);
  Messages().ShowMessage("Three", "third", false);
  // The first pop-up opens inside ShowMessage, with no tick needed, and is not counted as queued:
  // three requests give one up and two waiting.
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(Heading(), "One");
  EXPECT_EQ(Messages().queuedMessages.size(), 2u);

  Close();
  EXPECT_EQ(Heading(), "Two");
  PauseDarkener* veil = Top()->pauseDarkener.Get();
  // The second pop-up has only just opened. A veil fading in from 0 at 5 per second would need
  // 0.15 s to reach 0.75.
  EXPECT_TRUE(veil->fullyShown) << "the next pop-up's veil is up at once";
  EXPECT_NEAR(veil->Opacity(), 0.75f, 1e-5f);
  Close();
  EXPECT_EQ(Heading(), "Three");
  EXPECT_TRUE(Top()->pauseDarkener->fullyShown);
  // Done by hand because Close would step past the moment between the press and the end of the
  // closing, when the veil has begun to fade but the pop-up still exists.
  t.Step(13);
  static_cast<GenericMessageWidget*>(Top())->CloseMessage();
  EXPECT_FALSE(Top()->pauseDarkener->showing) << "the last one fades its veil out";
  t.Step(13);
  EXPECT_TRUE(Popups().empty());
  EXPECT_FALSE(Messages().currentlyShowingMessage);
}

TEST_F(SimpleMessageSystemTest, AQueuedConfirmationKeepsItsTextsAndCallbacks) {
  Messages().ShowMessage("Hello", "body", false);
  // The queue has to carry two callbacks and four texts until the message closes. The confirming
  // callback comes first, so Close(false) must run the second one and leave "yes" out.
  Messages().ShowConfirmation([&] { calls.push_back("yes"); }, [&] { calls.push_back("no"); },
                              "Buy it?", "It costs 10", "BUY", "NOT NOW", false);
  Close();
  auto* question = dynamic_cast<GenericConfirmationWidget*>(Top());
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->headingText->text, "Buy it?");
  EXPECT_EQ(question->confirmationText->text, "BUY");
  EXPECT_EQ(question->rejectionText->text, "NOT NOW");
  Close(false);
  EXPECT_EQ(calls, std::vector<std::string>{"no"});
}

TEST_F(SimpleMessageSystemTest, PausingPopupsHoldThePauseUntilTheLastHasClosed) {
  Messages().ShowMessage("A", "", true);
  Messages().ShowMessage("B", "", true);
  EXPECT_EQ(Scale(), 0);
  Close();
  EXPECT_EQ(Scale(), 0) << "the second pauses anew before the first lets go";
  // One and not two, because the first pop-up has given up its pause. The count goes 1, 2, 1 at
  // the change; releasing first would pass through 0 and let the game run for a moment.
  EXPECT_EQ(Pauses().pauseCount, 1);
  Close();
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(Pauses().pauseCount, 0);

  // An error holds its pause in a count of its own and does not take the message's turn, so
  // "Beside" opens at once.
  Messages().ShowError("Oops", "error");
  EXPECT_EQ(Pauses().criticalPauseCount, 1);
  Messages().ShowMessage("Beside", "", false);
  EXPECT_EQ(Popups().size(), 2u) << "an error and a message can be up together";
  t.Step(13);
  // Top() could be either of the two, so the error is picked by its flag. Popups() returns a new
  // vector, so closing one here does not disturb the loop.
  for (PopupWidget* popup : Popups()) {
    auto* message = static_cast<GenericMessageWidget*>(popup);
    if (message->isAnError) message->CloseMessage();
  }
  t.Step(13);
  EXPECT_EQ(Pauses().criticalPauseCount, 0);
  EXPECT_EQ(Heading(), "Beside");
}

TEST_F(SimpleMessageSystemTest, ButtonsDoNothingWhileThePopupOpens) {
  Messages().ShowMessage("Wait", "", false);
  // 6 ticks are 0.1 s, half of the opening.
  t.Step(6);
  static_cast<GenericMessageWidget*>(Top())->CloseMessage();
  t.Step(20);
  EXPECT_EQ(Heading(), "Wait") << "pressed within 0.2 s of opening";
  static_cast<GenericMessageWidget*>(Top())->CloseMessage();
  t.Step(13);
  EXPECT_TRUE(Popups().empty());
}

TEST_F(SimpleMessageSystemTest, AMessageCallbackRunsAfterTheNextOpensAndAConfirmationsBefore) {
  // Heading() is read when the callback runs, not when it is passed in, so "closed:Second" proves
  // the next pop-up was already up.
  Messages().ShowMessage("First", "", false, [&] { calls.push_back("closed:" + Heading()); });
  Messages().ShowMessage("Second", "", false);
  Close();
  EXPECT_EQ(calls, std::vector<std::string>{"closed:Second"});

  calls.clear();
  Close();
  // The count is taken inside the callback: 0 means "Ask" already counts as closed and "After" has
  // not opened yet.
  Messages().ShowConfirmation(
      [&] { calls.push_back("confirmed, pop-ups up: " + std::to_string(Popups().size())); }, {},
      "Ask", "", "YES", "NO", false);
  Messages().ShowMessage("After", "", false);
  Close(true);
  EXPECT_EQ(calls, std::vector<std::string>{"confirmed, pop-ups up: 0"});
  EXPECT_EQ(Heading(), "After");
}

TEST_F(SimpleMessageSystemTest, ASceneChangeDropsEveryPopupAndTheNextOpensAtOnce) {
  Messages().ShowMessage("Up", "", true);
  Messages().ShowMessage("Waiting", "", true);
  Messages().ShowError("Error", "");
  main->EnterScene(Main::kGameScene);
  t.Step();
  EXPECT_TRUE(Popups().empty()) << "gone before the cover closes";
  ASSERT_TRUE(t.StepUntil([&] { return SceneName() == Main::kGameScene; }, 600));
  EXPECT_EQ(Scale(), 1);
  // Opening at once shows that "Waiting" left the queue too and that the system no longer believes
  // a pop-up is up.
  Messages().ShowMessage("New scene", "", false);
  EXPECT_EQ(Heading(), "New scene");
}

TEST_F(SimpleMessageSystemTest, APopupThatGoesWithItsSceneDoesNotBlockTheQueue) {
  main->EnterScene(Main::kGameScene);
  // By this tick the scene change has already dropped its pop-ups, so "Lost" misses that clearing
  // and disappears without its button being pressed.
  t.Step();
  // Asked for while the scene changes: it opens in the scene being left and goes with it.
  Messages().ShowMessage("Lost", "", true);
  Messages().ShowMessage("Queued behind it", "", false);
  ASSERT_TRUE(t.StepUntil([&] { return SceneName() == Main::kGameScene; }, 600));
  t.Step(2);
  EXPECT_EQ(Heading(), "Queued behind it") << "the queue moved on";
  EXPECT_EQ(Pauses().pauseCount, 0) << "the lost pop-up's pause was released";
  Close();
  Messages().ShowMessage("Later", "", false);
  EXPECT_EQ(Heading(), "Later");
}

TEST_F(SimpleMessageSystemTest, MainForwardsItsPopupsToTheQueue) {
  Main::ShowSimpleMessage("From Main", "body", false);
  EXPECT_EQ(Heading(), "From Main");
  Close();
  Main::ShowConfirmation([&] { calls.push_back("ok"); }, {}, "Sure?", "", "OK", "NO", false);
  Close(true);
  EXPECT_EQ(calls, std::vector<std::string>{"ok"});
  // The number passed in is shown in brackets in the heading.
  main->ShowGenericPlayfabError(1123);
  EXPECT_EQ(Heading(), "Network error! (1123)");
}

}  // namespace
}  // namespace handhold
