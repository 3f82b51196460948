// Statistic updates: the best value is kept, insane values are refused, and every UTC day is a new
// consecutive version while earlier days stay readable.
#include "backend_test_fixture.h"

namespace handhold::backend::test {
namespace {

// Runs in full over each transport named at the bottom, Embedded and Http. Players submit values
// and read them back as board pages, so the checks rest on what a client would see. The day
// changes just when a test sets the fixture's clock.
class StatisticsTest : public BackendTest {
 protected:
  // Asks for a window of one entry around the player and returns its value if that entry is the
  // player's own. An empty board or another player's entry gives 0, so 0 also stands for "no
  // entry"; a failed page gives 0 too, but is reported first.
  std::int32_t ValueOf(TestPlayer& player, const char* statistic,
                       std::optional<int> version = std::nullopt) {
    const auto page = player.Around(statistic, 1, version);
    EXPECT_TRUE(page.Ok());
    if (!page.Ok() || page.Value().entries.empty()) return 0;
    return page.Value().entries[0].playerId == player.playerId ? page.Value().entries[0].statValue
                                                               : 0;
  }
};

TEST_P(StatisticsTest, KeepsTheLargerValue) {
  struct Case {
    const char* statistic;
    std::vector<std::int32_t> submitted;
    std::int32_t kept;
  };
  const Case cases[] = {
      {kInfiniteClimb, {50, 30, 80, 79}, 80},
      {kInfiniteClimb, {0}, 0},
      {kTimedClimbFixed, {-1500, -1200, -1800}, -1200},  // larger is faster
  };
  // A new device id for each case means a new player, so the best of 80 from the first case can't
  // hide the 0 expected in the second, which uses the same statistic.
  int device = 0;
  for (const Case& c : cases) {
    auto player = LoggedIn("device-" + std::to_string(device++));
    // A value that doesn't beat the best still has to be answered with success: after 50, the 30
    // is accepted and changes nothing.
    for (std::int32_t value : c.submitted) ASSERT_TRUE(player->Submit(c.statistic, value).Ok());
    EXPECT_EQ(ValueOf(*player, c.statistic), c.kept) << c.statistic;
  }
}

TEST_P(StatisticsTest, RefusesValuesOutsideSaneBounds) {
  auto player = LoggedIn("device-1");
  struct Case {
    const char* statistic;
    std::int32_t value;
  };
  // Timed values are negative tenths of a second, so 0 and 15 are refused for not being negative,
  // and -864'001 is one step past 24 * 3600 * 10 = 864'000. The last row pairs an ordinary value
  // with an unknown statistic name.
  const Case cases[] = {
      {kInfiniteClimb, -1},   {kInfiniteClimb, 10'000'001}, {kTimedClimbFixed, 0},
      {kTimedClimbFixed, 15}, {kTimedClimbFixed, -864'001}, {"NoSuchStatistic", 10},
  };
  for (const Case& c : cases) {
    const auto result = player->Submit(c.statistic, c.value);
    ASSERT_FALSE(result.Ok()) << c.statistic << " " << c.value;
    EXPECT_EQ(result.Error().code, static_cast<int>(ErrorCode::InvalidParams));
  }
  const auto empty = Await<UpdateStatisticsResult>(player->Client(), [&](auto ok, auto fail) {
    player->Client().Send(UpdateStatisticsRequest{}, ok, fail);
  });
  EXPECT_EQ(empty.Error().code, static_cast<int>(ErrorCode::InvalidParams));
  // The bounds are inclusive: both limits are accepted, while their neighbours above were refused.
  EXPECT_TRUE(player->Submit(kTimedClimbFixed, -864'000).Ok()) << "a 24 h climb is the limit";
  EXPECT_TRUE(player->Submit(kInfiniteClimb, 10'000'000).Ok());
}

TEST_P(StatisticsTest, MidnightStartsTheNextVersionAndYesterdayStaysReadable) {
  clock->Set(At("2026-03-04T23:59:59Z"));
  auto late = LoggedIn("late");
  auto early = LoggedIn("early");
  ASSERT_TRUE(late->Submit(kTimedClimbFixed, -1000).Ok());
  // Read before the clock moves, so that it holds the version of 4 March for the comparisons
  // below.
  const auto before = late->Page(kTimedClimbFixed, 0, 10);
  ASSERT_TRUE(before.Ok());

  // Exactly midnight already belongs to the new day.
  clock->Set(At("2026-03-05T00:00:00Z"));
  ASSERT_TRUE(early->Submit(kTimedClimbFixed, -900).Ok());
  const auto today = early->Page(kTimedClimbFixed, 0, 10);
  ASSERT_TRUE(today.Ok());
  EXPECT_EQ(today.Value().version, before.Value().version + 1);
  // The run of -1000 must not carry over: today's board holds just the one submitted after
  // midnight.
  ASSERT_EQ(today.Value().entries.size(), 1u);
  EXPECT_EQ(today.Value().entries[0].playerId, early->playerId);

  const auto yesterday = early->Page(kTimedClimbFixed, 0, 10, before.Value().version);
  ASSERT_TRUE(yesterday.Ok());
  EXPECT_EQ(yesterday.Value().version, before.Value().version);
  ASSERT_EQ(yesterday.Value().entries.size(), 1u);
  EXPECT_EQ(yesterday.Value().entries[0].playerId, late->playerId);
  EXPECT_EQ(yesterday.Value().entries[0].statValue, -1000);

  // Days nobody played still count: three days on is three versions on.
  clock->Set(At("2026-03-08T12:00:00Z"));
  ASSERT_TRUE(early->Login("early").Ok()) << "the day-old session has expired";
  const auto later = early->Page(kTimedClimbFixed, 0, 10);
  ASSERT_TRUE(later.Ok());
  EXPECT_EQ(later.Value().version, today.Value().version + 3);
  EXPECT_TRUE(later.Value().entries.empty());
}

TEST_P(StatisticsTest, VersionsThatDoNotExistAreRefused) {
  auto player = LoggedIn("device-1");
  const int current = service->CurrentVersion();
  // The version after the current one would be tomorrow's, which has not begun.
  for (int version : {-1, current + 1}) {
    const auto page = player->Page(kInfiniteClimb, 0, 10, version);
    ASSERT_FALSE(page.Ok()) << version;
    EXPECT_EQ(page.Error().code, static_cast<int>(ErrorCode::InvalidParams));
  }
  const auto zero = player->Page(kInfiniteClimb, 0, 10, 0);
  ASSERT_TRUE(zero.Ok());
  EXPECT_EQ(zero.Value().version, current) << "version 0 reads the current one";
}

INSTANTIATE_TEST_SUITE_P(Transports, StatisticsTest,
                         ::testing::Values(TransportKind::Embedded, TransportKind::Http),
                         TransportName);

}  // namespace
}  // namespace handhold::backend::test
