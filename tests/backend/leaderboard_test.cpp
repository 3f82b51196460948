// Leaderboard pages by position and around the player: order, windows at the top, middle and
// bottom, ties, and the request limits.
#include "backend_test_fixture.h"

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

TEST_P(LeaderboardTest, TiesRankWhoeverReachedTheValueFirst) {
  auto first = LoggedIn("first");
  auto second = LoggedIn("second");
  auto third = LoggedIn("third");
  ASSERT_TRUE(second->Submit(kTimedClimbFixed, -1300).Ok());
  ASSERT_TRUE(first->Submit(kTimedClimbFixed, -1200).Ok());
  ASSERT_TRUE(third->Submit(kTimedClimbFixed, -1200).Ok());
  ASSERT_TRUE(second->Submit(kTimedClimbFixed, -1200).Ok());  // ties later still
  ASSERT_TRUE(first->Submit(kTimedClimbFixed, -1200).Ok());   // an equal value is no new best

  const auto page = first->Page(kTimedClimbFixed, 0, 10);
  ASSERT_TRUE(page.Ok());
  ASSERT_EQ(page.Value().entries.size(), 3u);
  EXPECT_EQ(page.Value().entries[0].playerId, first->playerId);
  EXPECT_EQ(page.Value().entries[1].playerId, third->playerId);
  EXPECT_EQ(page.Value().entries[2].playerId, second->playerId);
  for (const auto& entry : page.Value().entries) EXPECT_EQ(entry.statValue, -1200);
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
