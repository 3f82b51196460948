// Scores and standings through both transports (the service in-process, and HTTP to a server on
// 127.0.0.1): a stored score, a run that crossed midnight, the weekly hold, the standing after a
// submission, pages by position and around the player, and a banned player.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "backend/backend_test_fixture.h"
#include "backend/storage/account_status.h"
#include "online_harness.h"
#include "scripted_transport.h"

namespace handhold::test {
namespace {

using backend::test::At;
using backend::test::TransportKind;

// Drives the manager through whole submissions and reads back what the board holds. A checked
// submission compares the server's present day, or its week for a weekly hold, with the start
// time, here the one from the login; a match sends the score, a mismatch drops it, and both end in
// one ScoreSubmission. The tests therefore keep an order: set the clock, log in, move the clock,
// submit, Settle, then look at the recorded events. The later tests swap the service for scripted
// answers to reach long holds, unreadable answers and refusals.
class OnlineScores : public backend::test::BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    h = std::make_unique<OnlineHarness>(MakeTransport());
  }
  // The harness holds the transport the fixture made, so it goes before the fixture is torn down.
  void TearDown() override {
    h.reset();
    BackendTest::TearDown();
  }
  // The day's board as another player reads it.
  std::vector<backend::LeaderboardEntry> Board(const char* statistic,
                                               std::optional<int> version = std::nullopt) {
    // A second account on its own device reads the board, so the check does not lean on what the
    // manager keeps. With no version given, the current day's board is read.
    auto reader = LoggedIn("reader-device");
    auto page = reader->Page(statistic, 0, 10, version);
    EXPECT_TRUE(page.Ok());
    // A failed read also returns an empty list; the check above has by then failed the test, so it
    // can't pass for an empty board.
    return page.Ok() ? page.Value().entries : std::vector<backend::LeaderboardEntry>{};
  }

  std::unique_ptr<OnlineHarness> h;
};

TEST_P(OnlineScores, AScoreOnTheSameDayIsStoredOnTheBoard) {
  h->LogIn();
  int successes = 0;
  h->manager->GenericPlayfabSuccess.Subscribe([&] { ++successes; });
  // Five minutes after the login, so the logged start time of 10:00:00 is the login's and not that
  // of the check.
  clock->Set(At("2026-03-04T10:05:00Z"));
  h->manager->SubmitScore(GameMode::Infinite, 1124, false);
  h->Settle();
  EXPECT_EQ(h->timeChecks, std::vector<bool>{true});
  ASSERT_EQ(h->settled.size(), 1u);
  EXPECT_TRUE(h->settled[0].sent);
  EXPECT_TRUE(h->settled[0].stored);
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(
      h->t.Log().Contains("Submitting score with time check, start time was: "
                          "2026-03-04T10:00:00"));
  EXPECT_TRUE(h->t.Log().Contains("SubmitScoreTimeCheck - Day is same"));
  EXPECT_TRUE(h->t.Log().Contains("Successfully submitted high score"));
  const auto board = Board(backend::kInfiniteClimb);
  ASSERT_EQ(board.size(), 1u);
  EXPECT_EQ(board[0].playerId, h->manager->yourPlayfabID);
  EXPECT_EQ(board[0].statValue, 1124);
  EXPECT_EQ(h->manager->currentlyProcessingRequests, 0);
}

TEST_P(OnlineScores, ARunThatCrossedMidnightIsRefusedAndNothingIsStored) {
  clock->Set(At("2026-03-04T23:59:30Z"));
  h->LogIn();
  clock->Set(At("2026-03-05T00:00:10Z"));
  h->manager->SubmitScore(GameMode::FixedHeight, -833, false);
  h->Settle();
  EXPECT_EQ(h->timeChecks, std::vector<bool>{false});
  ASSERT_EQ(h->settled.size(), 1u);
  EXPECT_FALSE(h->settled[0].sent);
  EXPECT_EQ(h->settled[0].dropped, "the day changed during the run");
  EXPECT_TRUE(h->t.Log().Contains("SubmitScoreTimeCheck - Day has changed"));
  const int today = backend::UtcDayNumber(clock->Now());
  // Both days are read, since a score that slipped through could have landed on either side of
  // midnight.
  EXPECT_TRUE(Board(backend::kTimedClimbFixed, today).empty());
  EXPECT_TRUE(Board(backend::kTimedClimbFixed, today - 1).empty());
  EXPECT_EQ(h->manager->currentlyProcessingRequests, 0);
}

TEST_P(OnlineScores, AWeeklyHoldStartedOnSundayIsDroppedOnMonday) {
  clock->Set(At("2026-03-08T23:59:30Z"));
  h->LogIn();
  // Only 35 seconds later, but the week turns over between Sunday and Monday. The true in the next
  // call picks the week check in place of the day check.
  clock->Set(At("2026-03-09T00:00:05Z"));
  h->manager->SubmitScore(GameMode::FixedHeight, -800, true);
  h->Settle();
  EXPECT_EQ(h->timeChecks, std::vector<bool>{false});
  EXPECT_TRUE(h->t.Log().Contains("SubmitScoreTimeCheck - Week has changed"));
  EXPECT_TRUE(Board(backend::kTimedClimbFixed).empty());
}

TEST_P(OnlineScores, TheStandingFollowsASubmissionThatAsksForIt) {
  h->LogIn();
  std::vector<PlayerLeaderboardData> standings;
  h->manager->PlayfabPlayerLeaderboardDataResponse.Subscribe(
      [&](PlayerLeaderboardData d) { standings.push_back(d); });
  h->manager->SubmitScore(GameMode::FixedHeight, -1234, false, true, true);
  h->Settle();
  ASSERT_EQ(standings.size(), 1u);
  // The score was sent as -1234 and comes back as 1234; the only player on the board is 1 of 1, so
  // the percentile is 100.
  EXPECT_EQ(standings[0], PlayerLeaderboardData(1, 1234, 100));
  EXPECT_EQ(h->manager->yourBestScore, 1234);
  EXPECT_EQ(h->manager->cachedLBProgress, standings[0]);

  h->manager->GetPlayerLBDetails(GameMode::FixedHeight, 0);
  h->Settle();
  ASSERT_EQ(standings.size(), 2u);
  EXPECT_EQ(standings[1], PlayerLeaderboardData(1, 1234, 100));
  h->manager->GetPlayerLBDetails(GameMode::FixedHeight, 1);
  h->Settle();
  ASSERT_EQ(standings.size(), 3u);
  EXPECT_EQ(standings[2], PlayerLeaderboardData(0, 0, 0)) << "nothing on yesterday's board";
  // Offset 2 is turned down with a log line and no event, so the count of standings stays at 3.
  h->manager->GetPlayerLBDetails(GameMode::FixedHeight, 2);
  h->Settle();
  EXPECT_EQ(standings.size(), 3u);
  EXPECT_TRUE(h->t.Log().Contains("the version offset cannot exceed 1"));
}

TEST_P(OnlineScores, PagesByPositionAndAroundThePlayerForAVersion) {
  for (int i = 0; i < 5; ++i) {
    auto other = LoggedIn("other-" + std::to_string(i));
    // The others hold 100 to 500, so with the player's 250 the board runs 500, 400, 300, 250, 200,
    // 100.
    ASSERT_TRUE(other->Submit(backend::kInfiniteClimb, 100 * (i + 1)).Ok());
  }
  h->LogIn();
  h->manager->SubmitScore(GameMode::Infinite, 250, false, false);
  h->Settle();
  std::vector<std::pair<std::vector<LeaderboardEntry>, int>> pages;
  h->manager->PlayfabLeaderboardResponse.Subscribe(
      [&](std::vector<LeaderboardEntry> e, int v) { pages.emplace_back(std::move(e), v); });
  int current = 0;
  h->manager->GetCurrentLeaderboardVersionSuccess.Subscribe([&](int v) { current = v; });
  const int today = backend::UtcDayNumber(clock->Now());
  h->manager->GetCurrentLeaderboardVersion(backend::kInfiniteClimb);
  h->manager->GetLeaderboard(false, backend::kInfiniteClimb, 1, 2);
  h->manager->GetLeaderboard(true, backend::kInfiniteClimb, 0, 3, today);
  h->manager->GetLeaderboard(false, backend::kInfiniteClimb, 0, 3, today - 1);
  h->Settle();
  EXPECT_EQ(current, today);
  // The indexes below rely on the pages arriving in the order they were asked for.
  ASSERT_EQ(pages.size(), 3u);
  ASSERT_EQ(pages[0].first.size(), 2u);
  // Positions count from 0, so a page of two from position 1 starts with 400, not 500.
  EXPECT_EQ(pages[0].first[0].position, 1);
  EXPECT_EQ(pages[0].first[0].statValue, 400);
  EXPECT_EQ(pages[0].second, today);
  ASSERT_EQ(pages[1].first.size(), 3u);
  // Three entries around the player take in 300 above and 200 below, which puts the player in the
  // middle.
  EXPECT_EQ(pages[1].first[1].playerId, h->manager->yourPlayfabID);
  EXPECT_EQ(pages[1].first[1].statValue, 250);
  EXPECT_TRUE(pages[2].first.empty());
  EXPECT_EQ(pages[2].second, today - 1);
}

TEST_P(OnlineScores, TheDisplayNameIsStoredAsTheServiceKeepsIt) {
  h->LogIn();
  EXPECT_EQ(h->manager->yourPlayfabDisplayName, std::nullopt) << "a new account has none";
  // Sent with outer spaces, so the check below can tell the service's answer from the text that
  // was typed.
  h->manager->SetDisplayName("  Summit Sam ");
  h->Settle();
  EXPECT_EQ(h->manager->yourPlayfabDisplayName, std::optional<std::string>("Summit Sam"));
  EXPECT_TRUE(h->t.Log().Contains("Display name updated"));
}

TEST_P(OnlineScores, ABannedPlayerIsLoggedOutAndStaysOffline) {
  h->LogIn();
  ASSERT_TRUE(
      service->SetAccountStatus(h->manager->yourPlayfabID, backend::AccountStatus::Banned).Ok());
  // The service picks the change up within its poll interval.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  h->manager->GetPlayfabServerTime();
  h->Settle();
  EXPECT_EQ(h->loggedOut, std::vector<int>{1002});
  EXPECT_STREQ(h->manager->LoginState(), "Offline");
  // True means only that the attempt began; the refusal comes as a login error once Settle has
  // run.
  ASSERT_TRUE(h->manager->Login(false));
  h->Settle();
  EXPECT_STREQ(h->manager->LoginState(), "Offline");
  EXPECT_EQ(h->loginErrors, std::vector<int>{1002});
  EXPECT_EQ(h->manager->currentlyProcessingRequests, 0);
}

// Runs each OnlineScores test once in-process and once over HTTP; the tests after this use
// scripted answers and run once.
INSTANTIATE_TEST_SUITE_P(Transports, OnlineScores,
                         ::testing::Values(TransportKind::Embedded, TransportKind::Http),
                         backend::test::TransportName);

TEST(WeeklyHold, ARunFromMondayMorningToSundayNightIsKept) {
  // A session of the real service lasts a day; the week-long hold is the client's own logic.
  auto script = std::make_shared<ScriptedTransport::Script>();
  script->SetTime("2026-03-02T00:00:01Z");
  OnlineHarness h(std::make_unique<ScriptedTransport>(script));
  h.LogIn();
  // Two seconds short of a full week after the login: the day differs but the week is the same, so
  // only the week check lets this score through.
  script->SetTime("2026-03-08T23:59:59Z");
  h.manager->SubmitScore(GameMode::FixedHeight, -900, true);
  h.Settle();
  EXPECT_EQ(h.timeChecks, std::vector<bool>{true});
  EXPECT_TRUE(h.t.Log().Contains("SubmitScoreTimeCheck - Week is same"));
  ASSERT_EQ(script->statistics.size(), 1u);
  EXPECT_EQ(script->statistics[0].value, -900);
}

TEST(OnlineSummary, AnUnreadableStandingFailsTheRequestAndReleasesTheWait) {
  auto script = std::make_shared<ScriptedTransport::Script>();
  // The count is not a number, so the standing can't be read; the client raises that as 1071, a
  // code that leaves the session alone.
  script->functionResult = {{"TotalPlayerCount", "many"}, {"PlayerPosition", 1}};
  OnlineHarness h(std::make_unique<ScriptedTransport>(script));
  h.LogIn();
  int standings = 0;
  h.manager->PlayfabPlayerLeaderboardDataResponse.Subscribe(
      [&](PlayerLeaderboardData) { ++standings; });
  h.manager->GetTodayPlayerDailyLeaderboardDetails();
  h.Settle();
  EXPECT_EQ(standings, 0);
  EXPECT_EQ(h.genericErrors, std::vector<int>{1071});
  EXPECT_TRUE(h.manager->isLoggedIn);
  EXPECT_EQ(h.manager->currentlyProcessingRequests, 0);
}

}  // namespace
}  // namespace handhold::test

namespace handhold::test {
namespace {

// A board that replayed the climb and refused it (or could not check it) leaves the player
// logged in, settles the score as refused and says why, never as a network error.
TEST(ReplayRefusals, EachCodeIsToldPlainlyAndThePlayerStaysLoggedIn) {
  // Each code gets a fresh harness, so the events and log lines of one refusal can't satisfy the
  // checks of the next. The score passes the time check and goes out before it is refused, which
  // is why sent is true while stored is false.
  struct Case {
    int code;
    const char* heading;
  };
  const Case cases[] = {
      {2101, "SCORE NOT VERIFIED"}, {2102, "CLIMB TOO LONG"},    {2103, "UPDATE NEEDED"},
      {2104, "DAY CHANGED!"},       {2105, "WRONG LEADERBOARD"}, {2106, "SCORE NOT VERIFIED"},
      {2107, "SERVER BUSY"},        {2108, "SCORE NOT CHECKED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    auto script = std::make_shared<ScriptedTransport::Script>();
    script->Fail("statistics", c.code);
    OnlineHarness h(std::make_unique<ScriptedTransport>(script));
    h.LogIn();
    h.manager->SubmitScore(GameMode::Infinite, 1124, false, true, false, "HHRP replay");
    h.Settle(1200);  // a busy server is asked twice more, 5 s apart
    ASSERT_EQ(h.settled.size(), 1u);
    // Of these codes 2107 alone is retried: the first attempt and two more make 3 requests. The
    // others settle on the first answer.
    EXPECT_EQ(script->Sent("statistics"), c.code == 2107 ? 3 : 1);
    EXPECT_TRUE(h.settled[0].sent);
    EXPECT_FALSE(h.settled[0].stored);
    EXPECT_EQ(h.settled[0].dropped, fmt::format("refused by the backend ({})", c.code));
    EXPECT_TRUE(h.genericErrors.empty()) << "no network error";
    EXPECT_TRUE(h.loggedOut.empty());
    EXPECT_STREQ(h.manager->LoginState(), "Logged in");
    EXPECT_EQ(h.manager->currentlyProcessingRequests, 0);
    EXPECT_TRUE(h.t.Log().Contains(c.heading)) << "the player is told";
    EXPECT_FALSE(h.t.Log().Contains("Network error"));
  }
}

TEST(ReplayRefusals, AScoreTheBusyCheckersRefusedGoesAgainAndIsStored) {
  auto script = std::make_shared<ScriptedTransport::Script>();
  OnlineHarness h(std::make_unique<ScriptedTransport>(script));
  h.LogIn();
  script->Fail("statistics", 2107);
  h.manager->SubmitScore(GameMode::Infinite, 1124, false, true, false, "HHRP replay");
  // The wait for the next attempt outlasts these 200 ticks. The submission still counts as a
  // request in progress, so Settle keeps stepping even with nothing pending at the client, then
  // runs out of ticks with the score unsettled.
  h.Settle(200);
  EXPECT_TRUE(h.settled.empty()) << "waiting to go again";
  EXPECT_EQ(h.manager->currentlyProcessingRequests, 1) << "still on its way";
  script->Succeed("statistics");
  h.Settle(600);
  ASSERT_EQ(h.settled.size(), 1u);
  EXPECT_TRUE(h.settled[0].stored);
  // The refused attempt counts as well, so the accepted one is number 2.
  EXPECT_EQ(h.settled[0].attempts, 2);
  EXPECT_FALSE(h.t.Log().Contains("SERVER BUSY")) << "the player never had to hear of it";
  EXPECT_EQ(h.manager->currentlyProcessingRequests, 0);
}

}  // namespace
}  // namespace handhold::test
