// The game's server functions on a small board worked out by hand, across a week boundary.
#include "backend_test_fixture.h"

namespace handhold::backend::test {
namespace {

// The set-up plays a small week by moving the clock from Sunday to Wednesday, and the tests then
// compare whole JSON answers with the table below. Positions count from 0 at the largest value,
// and a player with no run in the period gets position 0 and score 0. Play and Call both log the
// player in before doing anything else, so a test may move the clock between calls.
class SummariesTest : public BackendTest {
 protected:
  // Timed climbs (tenths of a second, negative) by day; the "today" of the test is Wednesday
  // 2026-03-04, in the week that began on Monday 2026-03-02.
  //   Sun 03-01 (last week): C -1000
  //   Mon 03-02:             A -1500, B -1400
  //   Tue 03-03 (yesterday): A -1300, C -2000
  //   Wed 03-04 (today):     B -1350, D -1600; and an endless climb of 75 by A
  void SetUp() override {
    BackendTest::SetUp();
    clock->Set(At("2026-03-01T12:00:00Z"));
    // The display name is given here once. Later logins through Play and Call pass just the id,
    // and the restart test still expects to read "Climber A".
    for (const char* name : {"A", "B", "C", "D"})
      players[name] = LoggedIn(name, std::string("Climber ") + name);
    Play("C", -1000);
    clock->Set(At("2026-03-02T08:00:00Z"));
    Play("A", -1500);
    Play("B", -1400);
    // The last second of Tuesday and, below, the first instant of Wednesday: runs one second apart
    // have to land on different days.
    clock->Set(At("2026-03-03T23:59:59Z"));
    Play("A", -1300);
    Play("C", -2000);
    clock->Set(At("2026-03-04T00:00:00Z"));
    Play("B", -1350);
    Play("D", -1600);
    ASSERT_TRUE(players["A"]->Submit(kInfiniteClimb, 75).Ok());
    clock->Set(At("2026-03-04T10:00:00Z"));
  }

  void TearDown() override {
    players.clear();  // closes their connections, so the server stops at once
    BackendTest::TearDown();
  }

  // The run counts for the day the clock shows at the time of the call. The name must already be
  // in players, because operator[] would add a null pointer for an unknown one and the login would
  // go through it.
  void Play(const char* who, std::int32_t value) {
    // Sessions last a day; log in again so a test can walk through the week.
    ASSERT_TRUE(players[who]->Login(who).Ok());
    ASSERT_TRUE(players[who]->Submit(kTimedClimbFixed, value).Ok()) << who << " " << value;
  }

  // Gives back a null JSON value when the function fails, so the caller's comparison with a
  // summary fails as well and the test goes on to its next case.
  nlohmann::json Call(const char* who, const std::string& function,
                      nlohmann::json parameters = nullptr) {
    EXPECT_TRUE(players[who]->Login(who).Ok());
    const auto result = players[who]->Function(function, std::move(parameters));
    EXPECT_TRUE(result.Ok()) << function << ": " << (result.Ok() ? "" : result.Error().message);
    return result.Ok() ? result.Value().functionResult : nlohmann::json();
  }

  // The total is a string while position and score are numbers. JSON equality tells "2" from 2, so
  // the comparisons check the types as well as the values.
  static nlohmann::json Summary(const char* total, int position, int score) {
    return {{"TotalPlayerCount", total}, {"PlayerPosition", position}, {"PlayerScore", score}};
  }

  std::map<std::string, std::unique_ptr<TestPlayer>> players;
};

TEST_P(SummariesTest, FixedDailyAndWeeklySummaries) {
  struct Case {
    const char* who;
    const char* function;
    nlohmann::json expected;
  };
  // Today's board holds B -1350 and D -1600, so B is at 0 and D at 1. A has no run today and gets
  // 0 and 0, yet the total stays 2. In the weekly rows each player counts once with the best run
  // of the week: A has -1500 and -1300, and -1300 is used.
  const Case cases[] = {
      {"B", kGetCurrentPlayerDailyLeaderboardDetails, Summary("2", 0, -1350)},
      {"D", kGetCurrentPlayerDailyLeaderboardDetails, Summary("2", 1, -1600)},
      {"A", kGetCurrentPlayerDailyLeaderboardDetails, Summary("2", 0, 0)},  // no run today
      {"A", kGetYesterdayPlayerDailyLeaderboardDetails, Summary("2", 0, -1300)},
      {"C", kGetYesterdayPlayerDailyLeaderboardDetails, Summary("2", 1, -2000)},
      // This week's bests: A -1300, B -1350, D -1600, C -2000.
      {"A", kGetCurrentPlayerWeeklyLeaderboardDetails, Summary("4", 0, -1300)},
      {"B", kGetCurrentPlayerWeeklyLeaderboardDetails, Summary("4", 1, -1350)},
      {"D", kGetCurrentPlayerWeeklyLeaderboardDetails, Summary("4", 2, -1600)},
      {"C", kGetCurrentPlayerWeeklyLeaderboardDetails, Summary("4", 3, -2000)},
      {"C", kGetLastWeekPlayerWeeklyLeaderboardDetails, Summary("1", 0, -1000)},
      {"D", kGetLastWeekPlayerWeeklyLeaderboardDetails, Summary("1", 0, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call(c.who, c.function), c.expected) << c.who << " " << c.function;
  }
}

TEST_P(SummariesTest, QuickDetailsReadTheCountKeyAndTheRequestedVersion) {
  // VersionOffset counts days back from the current version: 0 is today and 1 is yesterday.
  auto quick = [](const char* key, const char* statistic, int offset) {
    return nlohmann::json{{"RequestedTitleDataKey", key},
                          {"RequestedStatisticName", statistic},
                          {"VersionOffset", offset}};
  };
  struct Case {
    const char* who;
    nlohmann::json parameters;
    nlohmann::json expected;
  };
  // The player count is asked for by key, apart from the statistic and offset that give position
  // and score, so each row has to pair a key with the matching board and day. The one endless
  // climb was made today, hence "1" for today and "0" for yesterday.
  const Case cases[] = {
      {"D", quick(kTimedPlayerCountToday, kTimedClimbFixed, 0), Summary("2", 1, -1600)},
      {"C", quick(kTimedPlayerCountYesterday, kTimedClimbFixed, 1), Summary("2", 1, -2000)},
      {"A", quick(kInfinitePlayerCountToday, kInfiniteClimb, 0), Summary("1", 0, 75)},
      {"A", quick(kInfinitePlayerCountYesterday, kInfiniteClimb, 1), Summary("0", 0, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call(c.who, kGetQuickLBDetails, c.parameters), c.expected) << c.parameters.dump();
  }
}

TEST_P(SummariesTest, MondayStartsANewWeek) {
  clock->Set(At("2026-03-08T23:59:59Z"));  // Sunday, still this week
  // D's -1100 replaces -1600 as the week's best and passes A's -1300, moving D from position 2 to
  // 0. The total stays 4 because D was already counted.
  Play("D", -1100);
  EXPECT_EQ(Call("D", kGetCurrentPlayerWeeklyLeaderboardDetails), Summary("4", 0, -1100));
  // One second later the current week is empty, and the board just read has become last week's.
  clock->Set(At("2026-03-09T00:00:00Z"));  // Monday
  EXPECT_EQ(Call("D", kGetCurrentPlayerWeeklyLeaderboardDetails), Summary("0", 0, 0));
  EXPECT_EQ(Call("D", kGetLastWeekPlayerWeeklyLeaderboardDetails), Summary("4", 0, -1100));
  // B was at 1 until D's Sunday run; the final order is D -1100, A -1300, B -1350, C -2000.
  EXPECT_EQ(Call("B", kGetLastWeekPlayerWeeklyLeaderboardDetails), Summary("4", 2, -1350));
}

TEST_P(SummariesTest, BoardsAndSessionsSurviveARestart) {
  // This ticket comes from a login before the restart. It is used again below before anyone logs
  // in anew, so success there depends on the stored session.
  const std::string ticket = MakeTransport()
                                 ->Send("", LoginRequest{kHandholdTitleId, "D", true, true})
                                 .Value()
                                 .sessionTicket;
  players.clear();  // their transports point at the service being replaced
  Restart(options);
  // These players start without a session; Call and the explicit login below give them one.
  for (const char* name : {"A", "B", "C", "D"}) players[name] = NewPlayer();
  EXPECT_TRUE(MakeTransport()->Send(ticket, ServerTimeRequest{}).Ok()) << "sessions are stored";
  EXPECT_EQ(Call("D", kGetCurrentPlayerWeeklyLeaderboardDetails), Summary("4", 2, -1600));
  EXPECT_EQ(Call("C", kGetLastWeekPlayerWeeklyLeaderboardDetails), Summary("1", 0, -1000));
  ASSERT_TRUE(players["A"]->Login("A").Ok());
  // One version back is Tuesday, with A -1300 ahead of C -2000.
  const auto page = players["A"]->Page(kTimedClimbFixed, 0, 10, service->CurrentVersion() - 1);
  ASSERT_TRUE(page.Ok());
  ASSERT_EQ(page.Value().entries.size(), 2u);
  EXPECT_EQ(page.Value().entries[0].displayName, "Climber A");
}

INSTANTIATE_TEST_SUITE_P(Transports, SummariesTest,
                         ::testing::Values(TransportKind::Embedded, TransportKind::Http),
                         TransportName);

}  // namespace
}  // namespace handhold::backend::test
