// The challenge button: the refusal window before a reset, two tries a server day refilled after
// the server's midnight, the extra try's video (watched, closed early, none ready, failed to show)
// starting at most one run, and the faults it must not have: a try spent on a run that never
// starts, waits stacked by repeated presses, a stale video listener starting a run later.
#include "screens/daily_challenge_button.h"

#include <gtest/gtest.h>

#include "challenge_fixture.h"
#include "core/save_system.h"
#include "engine/log/log_capture.h"
#include "screens/challenge_record.h"

namespace handhold::test {
namespace {

DateTime At(int month, int day, int hour, int minute, int second) {
  return DateTime::FromCivil(2026, month, day, hour, minute, second, DateTimeKind::Utc);
}

TEST(ChallengeRefusalWindow, OpensFiveMinutesBeforeTheBoardsReset) {
  struct Case {
    DateTime time;
    bool weekly, refused;
  };
  // 23 December 2026 is a Wednesday; the 27th a Sunday, the 28th a Monday.
  const Case cases[] = {
      {At(12, 23, 23, 54, 59), false, false}, {At(12, 23, 23, 55, 0), false, true},
      {At(12, 23, 23, 59, 59), false, true},  {At(12, 24, 0, 0, 0), false, false},
      {At(12, 27, 23, 54, 59), true, false},  {At(12, 27, 23, 55, 0), true, true},
      {At(12, 28, 0, 0, 0), true, false},     {At(12, 23, 23, 58, 0), true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DailyChallengeButton::AboutToReset(c.time, c.weekly), c.refused)
        << c.time.ToIsoString() << (c.weekly ? " weekly" : " daily");
  }
}

// A fresh save has no tries until the first server time of the day: the press's own time refills
// them, then the press spends one, or is refused at the window's edge and spends nothing.
struct EdgeCase {
  const char* serverTime;
  bool weekly;
  bool plays;
};

class PressAtTheEdge : public ChallengeFixture, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(PressAtTheEdge, PlaysOrIsRefusedWithoutSpending) {
  const EdgeCase& c = GetParam();
  StartAt(c.serverTime);
  ASSERT_TRUE(Backend().isLoggedIn);
  ASSERT_EQ(Daily(), 0) << "the login's own time refills nothing";
  DailyChallengeButton& button = MakeButton(c.weekly);
  auto& caption = button.GetObject().AddComponent<engine::UiText>();
  button.buttonText = &caption;
  Press(button);
  EXPECT_EQ(caption.text, c.weekly ? "PLAY WEEKLY CHALLENGE" : "PLAY DAILY CHALLENGE");
  EXPECT_EQ(c.weekly ? weeklyBegun : dailyBegun, c.plays ? 1 : 0);
  EXPECT_EQ(c.weekly ? dailyBegun : weeklyBegun, 0);
  EXPECT_EQ(c.weekly ? Weekly() : Daily(), c.plays ? 1 : 2);
  EXPECT_EQ(c.weekly ? Daily() : Weekly(), 2);
  EXPECT_EQ(Popup(), c.plays ? "" : "Challenge about to Reset!");
  EXPECT_EQ(main->playerData.storedPlayfabDay, Backend().todaysDay);
}

INSTANTIATE_TEST_SUITE_P(Window, PressAtTheEdge,
                         ::testing::Values(EdgeCase{"2026-12-23T23:54:59Z", false, true},
                                           EdgeCase{"2026-12-23T23:55:00Z", false, false},
                                           EdgeCase{"2026-12-27T23:55:00Z", true, false},
                                           EdgeCase{"2026-12-28T00:00:00Z", true, true}));

TEST_F(ChallengeFixture, TwoTriesADayThenTheOfferAndTwoAgainAfterTheServersMidnight) {
  StartAt("2026-12-23T10:00:00Z");
  DailyChallengeButton& button = MakeButton();
  auto& icon = button.GetObject().AddComponent<engine::UiImage>();
  button.buttonIcon = &icon;
  button.standardIconSprite.size = {1, 1};
  button.adIconSprite.size = {2, 2};
  ads->ready = false;

  Press(button);
  Press(button);
  EXPECT_EQ(dailyBegun, 2);
  EXPECT_EQ(Daily(), 0);
  t.Step();
  EXPECT_EQ(icon.sprite.size.x, 2) << "no tries left: the advert's icon";

  Press(button);
  EXPECT_EQ(dailyBegun, 2) << "no third try on the same server day";
  EXPECT_EQ(Popup(), "Unable to play ad!");
  Answer();

  script->SetTime("2026-12-24T00:00:05Z");
  Press(button);
  EXPECT_EQ(dailyBegun, 3);
  EXPECT_EQ(Daily(), 1);
  t.Step();
  EXPECT_EQ(icon.sprite.size.x, 1);
  const auto& presses = ChallengeRecord::Of(t.GetEngine()).Presses();
  ASSERT_EQ(presses.size(), 4u);
  EXPECT_EQ(presses[2].outcome, "no advert ready");
  EXPECT_EQ(presses[3].outcome, "played a try");
  EXPECT_EQ(presses[3].dailyTries, 1);
}

// With no try left a press goes straight to the video (no confirmation asked).
struct AdvertCase {
  const char* name;
  bool ready, showWorks;
  enum { Watched, ClosedEarly, Nothing } outcome;
  int runs;
  const char* popup;
  const char* recorded;
};

class AdvertOutcome : public ChallengeFixture, public ::testing::WithParamInterface<AdvertCase> {};

TEST_P(AdvertOutcome, StartsARunOnlyWhenWatchedToTheEnd) {
  const AdvertCase& c = GetParam();
  StartAt("2026-12-23T10:00:00Z");
  SetTriesForToday(0, 0);
  ads->ready = c.ready;
  ads->showWorks = c.showWorks;
  DailyChallengeButton& button = MakeButton();
  Press(button);
  if (c.outcome == AdvertCase::Watched) ads->WatchToTheEnd();
  if (c.outcome == AdvertCase::ClosedEarly) ads->CloseEarly();
  t.Step();
  // A completion raised later (another listener's video) never reaches this press.
  ads->WatchToTheEnd();
  t.Step();
  EXPECT_EQ(dailyBegun, c.runs);
  EXPECT_EQ(Daily(), 0) << "a video's run spends no try";
  EXPECT_EQ(Popup(), c.popup);
  EXPECT_FALSE(button.IsWaiting());
  EXPECT_EQ(ChallengeRecord::Of(t.GetEngine()).Presses().back().outcome, c.recorded);
}

INSTANTIATE_TEST_SUITE_P(
    Video, AdvertOutcome,
    ::testing::Values(AdvertCase{"Watched", true, true, AdvertCase::Watched, 1, "",
                                 "advert watched"},
                      AdvertCase{"ClosedEarly", true, true, AdvertCase::ClosedEarly, 0, "",
                                 "advert closed early"},
                      AdvertCase{"NoneReady", false, true, AdvertCase::Nothing, 0,
                                 "Unable to play ad!", "no advert ready"},
                      AdvertCase{"FailedToShow", true, false, AdvertCase::Nothing, 0,
                                 "Unable to play ad!", "advert failed to show"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChallengeFixture, AVideoClosedEarlyThenOneWatchedStartsTheChallengeExactlyOnce) {
  StartAt("2026-12-23T10:00:00Z");
  SetTriesForToday(0, 0);
  DailyChallengeButton& button = MakeButton(false, true);
  Press(button);
  ASSERT_EQ(Popup(), "Watch an ad?");
  Answer(false);
  EXPECT_EQ(ads->shown, 0) << "No thanks! plays nothing";

  Press(button);
  Answer(true);
  ASSERT_EQ(ads->shown, 1);
  ads->CloseEarly();
  t.Step();
  EXPECT_EQ(dailyBegun, 0);

  Press(button);
  Answer(true);
  ASSERT_EQ(ads->shown, 2);
  ads->WatchToTheEnd();
  ads->WatchToTheEnd();
  t.Step();
  EXPECT_EQ(dailyBegun, 1);
  EXPECT_EQ(Daily(), 0);
}

TEST_F(ChallengeFixture, HidingTheMenuDropsEveryWait) {
  StartAt("2026-12-23T10:00:00Z");
  SetTriesForToday(1, 1);
  DailyChallengeButton& button = MakeButton();
  // Waiting for the time: the answer finds the menu gone and spends nothing.
  button.ButtonPressed();
  button.GetObject().SetActive(false);
  Settle(2);
  EXPECT_EQ(dailyBegun, 0);
  EXPECT_EQ(Daily(), 1);

  // Waiting for a video: its end starts nothing once the menu has gone, nor after it is back.
  SetTriesForToday(0, 0);
  button.GetObject().SetActive(true);
  Press(button);
  ASSERT_EQ(ads->shown, 1);
  button.GetObject().SetActive(false);
  ads->WatchToTheEnd();
  button.GetObject().SetActive(true);
  ads->WatchToTheEnd();
  t.Step();
  EXPECT_EQ(dailyBegun, 0);

  // Nothing is left waiting: the next press plays as usual.
  SetTriesForToday(1, 1);
  Press(button);
  EXPECT_EQ(dailyBegun, 1);
}

// A video watched while the menu moves starts its run once the menu is still; one whose menu
// goes away first leaves the player the try it earned.
TEST_F(ChallengeFixture, AWatchedVideoIsNeverLost) {
  StartAt("2026-12-23T10:00:00Z");
  SetTriesForToday(0, 0);
  DailyChallengeButton& button = MakeButton();
  Press(button);
  Manager()->ShowUI(UiWidgetType::Credits);
  ads->WatchToTheEnd();
  t.Step();
  EXPECT_EQ(dailyBegun, 0) << "not while a transition runs";
  t.Step(60);
  EXPECT_EQ(dailyBegun, 1);
  EXPECT_EQ(Daily(), 0);

  Press(button);
  Manager()->ShowUI(UiWidgetType::Options);
  ads->WatchToTheEnd();
  button.GetObject().SetActive(false);
  t.Step(60);
  EXPECT_EQ(dailyBegun, 1);
  EXPECT_EQ(Daily(), 1) << "kept as a try";
  EXPECT_EQ(SaveSystem(dataDirectory).LoadPlayerData().dailyTries, 1);
}

TEST_F(ChallengeFixture, ATimeThatArrivesWhileTheMenuMovesSpendsNothing) {
  StartAt("2026-12-23T10:00:00Z");
  SetTriesForToday(2, 2);
  DailyChallengeButton& button = MakeButton();
  button.ButtonPressed();
  Manager()->ShowUI(UiWidgetType::Credits);  // a transition runs when the answer comes
  Client().WaitForAnswers();
  t.Step(2);
  EXPECT_EQ(dailyBegun, 0);
  EXPECT_EQ(Daily(), 2);
  EXPECT_EQ(ChallengeRecord::Of(t.GetEngine()).Presses().back().outcome,
            "refused: the menu is busy");
}

TEST_F(ChallengeFixture, RepeatedPressesWaitOnceAndOfflineTheButtonSaysItNeedsAConnection) {
  StartAt("2026-12-23T10:00:00Z");
  SetTriesForToday(2, 2);
  DailyChallengeButton& button = MakeButton();
  const int timesBefore = script->Sent("time");
  button.ButtonPressed();
  button.ButtonPressed();
  button.ButtonPressed();
  Settle(2);
  EXPECT_EQ(script->Sent("time"), timesBefore + 1);
  EXPECT_EQ(dailyBegun, 1);
  EXPECT_EQ(Daily(), 1);

  // A press while a video plays is ignored, even with a try to spend meanwhile: one run.
  SetTriesForToday(0, 0);
  Press(button);
  ASSERT_EQ(ads->shown, 1);
  SetTriesForToday(1, 1);
  Press(button);
  ads->WatchToTheEnd();
  t.Step();
  EXPECT_EQ(dailyBegun, 2);
  EXPECT_EQ(Daily(), 1);

  // Logged out by a failure: presses ask nothing of the backend and say why.
  Backend().isLoggedIn = false;
  engine::UiText& tries = button.GetObject().AddComponent<engine::UiText>();
  button.triesText = &tries;
  t.Step();
  EXPECT_EQ(tries.text, "NEEDS A CONNECTION");
  const int timesOffline = script->Sent("time");
  for (int i = 0; i < 3; ++i) {
    Press(button);
    if (i == 0) EXPECT_EQ(Popup(), "No Connection!");
  }
  EXPECT_EQ(script->Sent("time"), timesOffline);
  EXPECT_EQ(Daily(), 1);
  EXPECT_EQ(dailyBegun, 2);
}

TEST_F(ChallengeFixture, TheExtraTryKeyAddsATryToBothCountsOnlyWithDeveloperAids) {
  StartAt("2026-12-23T10:00:00Z");
  SetTriesForToday(0, 1);
  MakeButton();
  for (bool dev : {false, true}) {
    SCOPED_TRACE(dev ? "--dev" : "plain");
    t.GetEngine().System<engine::PlatformServices>().developerAids = dev;
    engine::LogCapture log;
    t.PressKey(engine::Key::Z);
    t.Step(2);
    EXPECT_EQ(Daily(), dev ? 1 : 0);
    EXPECT_EQ(Weekly(), dev ? 2 : 1);
    EXPECT_EQ(SaveSystem(dataDirectory).LoadPlayerData().dailyTries, Daily()) << "saved";
    EXPECT_EQ(log.Contains("EXTRA CHALLENGE TRY CHEAT"), dev);
  }
}

}  // namespace
}  // namespace handhold::test
