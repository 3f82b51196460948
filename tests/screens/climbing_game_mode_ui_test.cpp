// The mode menu's standing as the player reads it: no score reads as the bottom of the board, a
// score as a tenth of itself in its unit.
#include "screens/climbing_game_mode_ui.h"

#include <gtest/gtest.h>

namespace handhold {
namespace {

TEST(ClimbingGameModeUI, TheStandingReadsAsThePlayerExpects) {
  struct Case {
    PlayerLeaderboardData info;
    bool timed;
    const char *score, *rank, *percentile;
  };
  const Case cases[] = {
      {{0, 0, 0}, false, "None", "Dead Last", "Bottom 1%"},
      // 999 is a real score of 99.9 s, not a missing one.
      {{4, 999, 10}, true, "99.9 s", "4", "Top 10%"},
      {{9, 1234, 37}, false, "123.4 m", "9", "Top 37%"},
      {{1, 833, 1}, true, "83.3 s", "1", "Top 1%"},
      {{2, 1500, 5}, false, "150 m", "2", "Top 5%"},
  };
  for (const Case& c : cases) {
    const auto got = ClimbingGameModeUI::StandingText(c.info, c.timed);
    SCOPED_TRACE(c.score);
    EXPECT_EQ(got.score, c.score);
    EXPECT_EQ(got.rank, c.rank);
    EXPECT_EQ(got.percentile, c.percentile);
  }
}

}  // namespace
}  // namespace handhold
