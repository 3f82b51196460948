// Leaderboard pages by position and around the player: order, windows at the top, middle and
// bottom, ties, and the request limits.
#include "backend_test_fixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace handhold::backend::test {
namespace {

class LeaderboardTest : public BackendTest {
 protected:
  void TearDown() override {
    climbers.clear();  // closes their connections, so the server stops at once
    BackendTest::TearDown();
  }

  // Ten climbers; climber i has 100 - 10 i, so climber i is at position i.
  void SeedTen() {
    for (int i = 0; i < 10; ++i) {
      climbers.push_back(LoggedIn("climber-" + std::to_string(i), "Climber " + std::to_string(i)));
      ASSERT_TRUE(climbers.back()->Submit(kInfiniteClimb, 100 - 10 * i).Ok());
    }
  }

  // The climber indexes a page shows, checking each entry's position and fields on the way.
  std::vector<int> Indexes(const LeaderboardResult& page) {
    std::vector<int> indexes;
    for (const LeaderboardEntry& entry : page.entries) {
      int found = -1;
      for (int i = 0; i < static_cast<int>(climbers.size()); ++i) {
        if (climbers[i]->playerId == entry.playerId) found = i;
      }
      EXPECT_EQ(entry.position, found);
      EXPECT_EQ(entry.statValue, 100 - 10 * found);
      EXPECT_EQ(entry.displayName, "Climber " + std::to_string(found));
      indexes.push_back(found);
    }
    return indexes;
  }

  std::vector<std::unique_ptr<TestPlayer>> climbers;
};

TEST_P(LeaderboardTest, PagesByStartPosition) {
  SeedTen();
  struct Case {
    int start, count;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {0, 3, {0, 1, 2}},
      {4, 3, {4, 5, 6}},
      {8, 3, {8, 9}},
      {10, 3, {}},
      {0, 100, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    const auto page = climbers[0]->Page(kInfiniteClimb, c.start, c.count);
    ASSERT_TRUE(page.Ok());
    EXPECT_EQ(Indexes(page.Value()), c.expected) << "start " << c.start;
    EXPECT_EQ(page.Value().version, service->CurrentVersion());
  }
}

TEST_P(LeaderboardTest, AroundThePlayerAtTopMiddleAndBottom) {
  SeedTen();
  struct Case {
    int climber, count;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {0, 5, {0, 1, 2, 3, 4}},  // the top cannot be centred
      {5, 5, {3, 4, 5, 6, 7}},  // centred
      {5, 4, {4, 5, 6, 7}},     // even sizes put one more below
      {9, 5, {5, 6, 7, 8, 9}},  // the bottom fills the window upwards
      {9, 7, {3, 4, 5, 6, 7, 8, 9}}, {3, 20, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    const auto page = climbers[c.climber]->Around(kInfiniteClimb, c.count);
    ASSERT_TRUE(page.Ok());
    EXPECT_EQ(Indexes(page.Value()), c.expected) << "climber " << c.climber << " of " << c.count;
  }
  // Someone without a value on this board is shown its top.
  auto newcomer = LoggedIn("newcomer");
  const auto top = newcomer->Around(kInfiniteClimb, 3);
  ASSERT_TRUE(top.Ok());
  EXPECT_EQ(Indexes(top.Value()), (std::vector<int>{0, 1, 2}));
}

// An equal later score is no new best, on the day's board and on the week's: whoever reached the
// value first stays ahead.
TEST_P(LeaderboardTest, TiesRankWhoeverReachedTheValueFirst) {
  struct Play {
    const char* day;
    const char* who;
    std::int32_t value;
  };
  struct Case {
    const char* board;
    std::vector<Play> plays;
    const char* readOn;
  };
  // Both end with first, third, second at -1200. The week's plays span two days, so the equal
  // score of Tuesday is a new one on Tuesday's board but not on the week's.
  const Case cases[] = {
      {"daily",
       {{"2026-03-04T10:00:00Z", "second", -1300},
        {"2026-03-04T10:00:00Z", "first", -1200},
        {"2026-03-04T10:00:00Z", "third", -1200},
        {"2026-03-04T10:00:00Z", "second", -1200},
        {"2026-03-04T10:00:00Z", "first", -1200}},
       "2026-03-04T10:00:00Z"},
      {"weekly",
       {{"2026-03-09T10:00:00Z", "first", -1200},
        {"2026-03-10T10:00:00Z", "third", -1200},
        {"2026-03-10T10:00:00Z", "second", -1200},
        {"2026-03-10T10:00:00Z", "first", -1200}},
       "2026-03-10T12:00:00Z"},
  };
  for (const Case& c : cases) {
    std::map<std::string, std::unique_ptr<TestPlayer>> players;
    for (const Play& play : c.plays) {
      clock->Set(At(play.day));
      auto& player = players[play.who];
      if (!player) player = NewPlayer();
      ASSERT_TRUE(player->Login(std::string(c.board) + "-" + play.who).Ok());
      ASSERT_TRUE(player->Submit(kTimedClimbFixed, play.value).Ok()) << c.board;
    }
    clock->Set(At(c.readOn));
    const std::vector<std::string> order = {"first", "third", "second"};
    for (size_t position = 0; position < order.size(); ++position) {
      TestPlayer& player = *players[order[position]];
      ASSERT_TRUE(player.Login(std::string(c.board) + "-" + order[position]).Ok());
      if (std::string(c.board) == "daily") {
        const auto page = player.Page(kTimedClimbFixed, 0, 10);
        ASSERT_TRUE(page.Ok());
        ASSERT_EQ(page.Value().entries.size(), 3u);
        EXPECT_EQ(page.Value().entries[position].playerId, player.playerId) << order[position];
        EXPECT_EQ(page.Value().entries[position].statValue, -1200);
      } else {
        const auto week = player.Function(kGetCurrentPlayerWeeklyLeaderboardDetails);
        ASSERT_TRUE(week.Ok());
        EXPECT_EQ(week.Value().functionResult.value("PlayerPosition", -1),
                  static_cast<int>(position))
            << order[position];
        EXPECT_EQ(week.Value().functionResult.value("PlayerScore", 0), -1200);
      }
    }
  }
}

// Only a few boards fit in memory: the rest are dropped and read back from storage when asked
// for, with the same entries.
TEST_P(LeaderboardTest, BoardsDroppedFromMemoryAreReadBackWhole) {
  ServiceOptions small = TestOptions();
  small.maxResidentBoards = 2;
  Restart(small);
  auto player = NewPlayer();
  for (int daysAgo = 10; daysAgo >= 3; --daysAgo) {
    clock->Set(At("2026-03-04T10:00:00Z") - std::chrono::days(daysAgo));
    ASSERT_TRUE(player->Login("climber").Ok());
    ASSERT_TRUE(player->Submit(kInfiniteClimb, 100 + daysAgo).Ok());
  }
  clock->Set(At("2026-03-04T10:00:00Z"));
  ASSERT_TRUE(player->Login("climber").Ok());
  ASSERT_TRUE(player->Submit(kInfiniteClimb, 7).Ok());
  const int today = service->CurrentVersion();
  for (int round = 0; round < 2; ++round) {
    for (int daysAgo : {3, 10, 5, 8, 4, 9, 6, 7}) {
      const auto page = player->Page(kInfiniteClimb, 0, 10, today - daysAgo);
      ASSERT_TRUE(page.Ok());
      ASSERT_EQ(page.Value().entries.size(), 1u) << daysAgo << " days ago";
      EXPECT_EQ(page.Value().entries[0].statValue, 100 + daysAgo);
    }
    const auto now = player->Page(kInfiniteClimb, 0, 10);
    ASSERT_TRUE(now.Ok());
    ASSERT_EQ(now.Value().entries.size(), 1u);
    EXPECT_EQ(now.Value().entries[0].statValue, 7);
  }
}

TEST_P(LeaderboardTest, RefusesBadPageRequests) {
  auto player = LoggedIn("device-1");
  struct Case {
    const char* what;
    LeaderboardRequest request;
  };
  const Case cases[] = {
      {"no results", {kInfiniteClimb, 0, 0, std::nullopt}},
      {"over 100", {kInfiniteClimb, 0, 101, std::nullopt}},
      {"negative start", {kInfiniteClimb, -1, 10, std::nullopt}},
      {"unknown statistic", {"Nope", 0, 10, std::nullopt}},
  };
  for (const Case& c : cases) {
    const auto result = Await<LeaderboardResult>(
        player->Client(), [&](auto ok, auto fail) { player->Client().Send(c.request, ok, fail); });
    ASSERT_FALSE(result.Ok()) << c.what;
    EXPECT_EQ(result.Error().code, static_cast<int>(ErrorCode::InvalidParams)) << c.what;
  }
  EXPECT_EQ(player->Around(kInfiniteClimb, 101).Error().code,
            static_cast<int>(ErrorCode::InvalidParams));
  EXPECT_TRUE(player->Page(kInfiniteClimb, 0, 100).Ok());
}

INSTANTIATE_TEST_SUITE_P(Transports, LeaderboardTest,
                         ::testing::Values(TransportKind::Embedded, TransportKind::Http),
                         TransportName);

}  // namespace
}  // namespace handhold::backend::test
