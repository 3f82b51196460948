// The boards kept in memory: beyond the cap the least recently used board goes, but never one the
// service pins (the current and previous day and week) and never the one just asked for.
#include "backend/service/board_set.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace handhold::backend {
namespace {

BoardKey Day(int number) {
  return {Statistic::InfiniteClimb, false, number};
}

// A board whose one entry names its day, so a lookup shows which board it found.
OrderStatisticIndex BoardOf(int number) {
  OrderStatisticIndex board;
  board.Set(number, 10 * number, 1);
  return board;
}

TEST(BoardSet, TheCapDropsTheLeastRecentlyUsedUnpinnedBoard) {
  struct Step {
    bool read;  // false: insert the day's board
    int day;
  };
  struct Case {
    const char* what;
    std::size_t maxBoards;
    std::vector<int> pinned;
    std::vector<Step> steps;
    std::set<int> kept;
  };
  const Case cases[] = {
      {"a read keeps a board fresh",
       3,
       {},
       {{false, 1}, {false, 2}, {false, 3}, {true, 1}, {false, 4}},
       {1, 3, 4}},
      {"inserting again counts as a use",
       2,
       {},
       {{false, 1}, {false, 2}, {false, 1}, {false, 3}},
       {1, 3}},
      {"a pinned board stays however old",
       2,
       {1},
       {{false, 1}, {false, 2}, {false, 3}, {false, 4}},
       {1, 4}},
      {"the board asked for stays when all else is pinned",
       1,
       {1, 2},
       {{false, 1}, {false, 2}, {false, 3}},
       {1, 2, 3}},
  };
  for (const Case& c : cases) {
    BoardSet boards;
    std::vector<BoardKey> pinned;
    for (int day : c.pinned) pinned.push_back(Day(day));
    for (const Step& step : c.steps) {
      if (step.read) {
        ASSERT_NE(boards.Find(Day(step.day)), nullptr) << c.what;
      } else {
        const OrderStatisticIndex& board =
            boards.InsertIfAbsent(Day(step.day), BoardOf(step.day), pinned, c.maxBoards);
        EXPECT_TRUE(board.Find(step.day)) << c.what << ": the board handed back is the one asked";
      }
    }
    for (int day = 1; day <= 4; ++day) {
      const OrderStatisticIndex* board = boards.Find(Day(day));
      EXPECT_EQ(board != nullptr, c.kept.contains(day)) << c.what << ", day " << day;
      if (board != nullptr) EXPECT_TRUE(board->Find(day)) << c.what << ", day " << day;
    }
  }
}

}  // namespace
}  // namespace handhold::backend
