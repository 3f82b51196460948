// The busy count and the login states under the answers that used to break them: answers of a
// session that was logged out, a time that arrives while offline, a login whose server time
// fails, and held submissions.
#include <gtest/gtest.h>

#include "online_harness.h"
#include "scripted_transport.h"

namespace handhold::test {
namespace {

// A screen that waits for a page.
class PageListener : public engine::Component {
 public:
  // One total shared by all listeners and kept between tests, so a test sets it to 0 before
  // counting.
  static inline int pagesHeard = 0;
  void OnPage(std::vector<LeaderboardEntry>, int) { ++pagesHeard; }
};

class BusyCount : public ::testing::Test {
 protected:
  // Must stay declared before the harness, because members are initialised in order and the
  // transport is built from this pointer. Sharing it lets a test change the answers after the
  // transport has been handed over.
  std::shared_ptr<ScriptedTransport::Script> script = std::make_shared<ScriptedTransport::Script>();
  OnlineHarness h{std::make_unique<ScriptedTransport>(script)};
};

// Puts three requests in flight and lets the failed time end the session, so the two pages arrive
// for a session that is already over.
TEST_F(BusyCount, AnswersOfALoggedOutSessionNeitherCountNorReachAnyone) {
  h.LogIn();
  int pages = 0;
  h.manager->PlayfabLeaderboardResponse.Subscribe(
      [&](std::vector<LeaderboardEntry>, int) { ++pages; });
  script->Fail("time", 1001);
  h.manager->GetPlayfabServerTime();
  h.manager->GetLeaderboard(false, "InfiniteClimb", 0, 10);
  h.manager->GetLeaderboard(true, "InfiniteClimb", 0, 10);
  EXPECT_EQ(h.manager->currentlyProcessingRequests, 3);
  h.Settle();

  EXPECT_EQ(h.loggedOut, std::vector<int>{1001});
  // The log-out sets the count to 0 by itself. If the two late pages were still subtracted, it
  // would end at -2.
  EXPECT_EQ(h.manager->currentlyProcessingRequests, 0) << "never below 0";
  EXPECT_EQ(pages, 0) << "pages of the ended session are dropped";
  EXPECT_FALSE(h.manager->isProcessing());

  // A login needs the server time too, so the scripted failure has to be lifted before logging in
  // again.
  script->Succeed("time");
  h.LogIn();
  h.manager->GetLeaderboard(false, "InfiniteClimb", 0, 10);
  EXPECT_TRUE(h.manager->isProcessing());
  EXPECT_TRUE(h.t.Log().Contains("A backend call was attempted while 1 requests are in flight"));
  h.Settle();
  // The subscription made before the log-out is still in place, so the new session's page is the
  // first one it hears.
  EXPECT_EQ(pages, 1);
  EXPECT_FALSE(h.manager->isProcessing());
}

// The leaderboard answer that ends the old session arrives while a new login is under way. The
// log-out must not discard that login's answers, or the state would stay at logging in.
TEST_F(BusyCount, ALoginSentJustBeforeALogOutStillEnds) {
  h.LogIn();
  script->Fail("leaderboard", 1001);
  h.manager->GetLeaderboard(false, "InfiniteClimb", 0, 10);
  ASSERT_TRUE(h.manager->Login(false));
  h.Settle();
  EXPECT_EQ(h.loggedOut, std::vector<int>{1001});
  EXPECT_STREQ(h.manager->LoginState(), "Logged in") << "not left logging in for good";
  EXPECT_EQ(h.manager->currentlyProcessingRequests, 0);
}

// Asking for the time needs no login. The answer is stored, but as no login is waiting for it, the
// state stays offline and no login is raised.
TEST_F(BusyCount, ATimeWhileOfflineIsKeptButLogsNobodyIn) {
  h.manager->GetPlayfabServerTime();
  h.Settle();
  EXPECT_STREQ(h.manager->LoginState(), "Offline");
  EXPECT_EQ(h.logins, 0);
  EXPECT_EQ(h.manager->getTimeResult.ToIsoString(), "2026-03-04T10:00:00");
  EXPECT_EQ(h.manager->currentlyProcessingRequests, 0);
}

// The same time request serves two purposes: inside a login it finishes the login silently, while
// one asked for directly raises GetTimeSuccess. The subscriber therefore hears 0 and then 1.
TEST_F(BusyCount, TheLoginsOwnTimeCompletesItAndRaisesNoServerTime) {
  int times = 0;
  h.manager->GetTimeSuccess.Subscribe([&](DateTime) { ++times; });
  ASSERT_TRUE(h.manager->Login(true));
  EXPECT_STREQ(h.manager->LoginState(), "Logging in");
  h.Settle();
  EXPECT_STREQ(h.manager->LoginState(), "Logged in");
  EXPECT_EQ(h.logins, 1);
  EXPECT_EQ(times, 0);
  EXPECT_EQ(h.manager->yourPlayfabID, "PLAYER1");
  EXPECT_EQ(h.manager->yourPlayfabDisplayName, std::optional<std::string>("Summit Sam"));
  // Day numbers, not days of the year: 4 March 2026 is day 20516 since 1970.
  EXPECT_EQ(h.manager->todaysDay, 20516);
  h.manager->GetPlayfabServerTime();
  h.Settle();
  EXPECT_EQ(times, 1);
}

TEST_F(BusyCount, ALoginWhoseServerTimeFailsEndsOfflineWithTheLoginError) {
  script->Fail("time", 1199);
  ASSERT_TRUE(h.manager->Login(true));
  h.Settle();
  EXPECT_STREQ(h.manager->LoginState(), "Offline");
  // The error code of the failed time request is passed on as the login's own error, so a caller
  // has just one failure to handle.
  EXPECT_EQ(h.loginErrors, std::vector<int>{1199});
  EXPECT_EQ(h.manager->currentlyProcessingRequests, 0);
  script->Succeed("time");
  h.LogIn();
}

// A score is held until the server time arrives. When that fetch fails, both the held slot and the
// time request must be given back, or the count would stay above 0 after everything has settled.
TEST_F(BusyCount, AHeldSubmissionWhoseTimeFailsIsAbandonedAndReleased) {
  h.LogIn();
  script->Fail("time", 1199);
  h.manager->SubmitScore(GameMode::Infinite, 1124, false);
  EXPECT_EQ(h.manager->currentlyProcessingRequests, 2);
  h.Settle();
  EXPECT_EQ(h.manager->currentlyProcessingRequests, 0);
  EXPECT_TRUE(h.timeChecks.empty()) << "not reported as a day change";
  ASSERT_EQ(h.settled.size(), 1u);
  EXPECT_FALSE(h.settled[0].sent);
  // Error 1199 drops the score with its code in the reason, whereas 1123, used in a later test,
  // ends the session and gives the log-out as the reason.
  EXPECT_EQ(h.settled[0].dropped, "abandoned: the server time could not be fetched (1199)");
  EXPECT_TRUE(h.t.Log().Contains("the score is dropped"));
  EXPECT_EQ(script->Sent("statistics"), 0);
  // A later time reaches no leftover listener.
  script->Succeed("time");
  h.manager->GetPlayfabServerTime();
  h.Settle();
  EXPECT_EQ(script->Sent("statistics"), 0);
}

// Just one score can be held. The 700 takes the slot of the 500 and shares the time request
// already sent, so the count stays at 2 instead of reaching 4.
TEST_F(BusyCount, ASecondSubmissionWhileOneIsHeldPostsOnce) {
  h.LogIn();
  h.manager->SubmitScore(GameMode::Infinite, 500, false);
  h.manager->SubmitScore(GameMode::Infinite, 700, false);
  EXPECT_EQ(h.manager->currentlyProcessingRequests, 2) << "one held slot, one time request";
  h.Settle();
  EXPECT_EQ(script->Sent("statistics"), 1);
  ASSERT_EQ(script->statistics.size(), 1u);
  EXPECT_EQ(script->statistics[0].value, 700);
  EXPECT_EQ(h.timeChecks, std::vector<bool>{true});
  // Each submission gets its own outcome, in order: the replaced 500 is reported as dropped, then
  // the 700 as stored.
  ASSERT_EQ(h.settled.size(), 2u);
  EXPECT_EQ(h.settled[0].dropped, "replaced by a later score");
  EXPECT_TRUE(h.settled[1].stored);
  EXPECT_EQ(h.manager->currentlyProcessingRequests, 0);
}

TEST_F(BusyCount, ALogOutWhileASubmissionIsHeldDropsItAndZeroesTheCount) {
  h.LogIn();
  script->Fail("time", 1123);
  h.manager->SubmitScore(GameMode::FixedHeight, -833, false);
  // The failing time request both ends the session and leaves the held score without an answer;
  // the score must still be reported, and only once.
  h.Settle();
  EXPECT_EQ(h.loggedOut, std::vector<int>{1123});
  ASSERT_EQ(h.settled.size(), 1u);
  EXPECT_EQ(h.settled[0].dropped, "abandoned: logged out");
  EXPECT_EQ(h.manager->currentlyProcessingRequests, 0);
}

TEST_F(BusyCount, OfflineAndTutorialScoresAreDroppedAtOnce) {
  h.manager->SubmitScore(GameMode::Infinite, 10, false);
  h.LogIn();
  h.manager->SubmitScore(GameMode::Tutorial, 10, false);
  // Nothing is settled after the tutorial submission, so its outcome must have been reported
  // within the call itself, without a request.
  ASSERT_EQ(h.settled.size(), 2u);
  EXPECT_EQ(h.settled[0].dropped, "offline");
  EXPECT_EQ(h.settled[1].dropped, "no board for this mode");
  EXPECT_EQ(h.manager->currentlyProcessingRequests, 0);
}

TEST_F(BusyCount, AnAnswerForAListenerDestroyedMeanwhileReachesNobody) {
  h.LogIn();
  PageListener::pagesHeard = 0;
  auto& gone = h.t.Create("Gone").AddComponent<PageListener>();
  auto& kept = h.t.Create("Kept").AddComponent<PageListener>();
  h.manager->PlayfabLeaderboardResponse.Subscribe(&gone, &PageListener::OnPage);
  h.manager->PlayfabLeaderboardResponse.Subscribe(&kept, &PageListener::OnPage);
  h.manager->GetLeaderboard(false, "InfiniteClimb", 0, 10);
  // Destroyed after the request went out and before its answer. Both listeners add to the same
  // total, so 1 means that one was skipped and the other was still called.
  h.t.GetEngine().Destroy(gone.GetObject());
  h.Settle();
  EXPECT_EQ(PageListener::pagesHeard, 1);
}

TEST_F(BusyCount, AnAnswerForADestroyedClientReachesNobody) {
  h.manager->Login(false);
  h.t.GetEngine().Destroy(h.manager->GetObject());
  // Several rounds, because a login that wrongly went on would next ask for the server time, and
  // that answer would need a further round to show up.
  for (int i = 0; i < 5; ++i) {
    h.Client().WaitForAnswers();
    h.t.Step();
  }
  // No request is left waiting, so the absence of a login means the answer was dropped, not that
  // it is still to come.
  EXPECT_EQ(h.Client().PendingCount(), 0);
  EXPECT_EQ(h.logins, 0);
  EXPECT_FALSE(PlayfabManager::instance);
}

}  // namespace
}  // namespace handhold::test
