// Boards kept in memory: old days are dropped least recently used first, by count and by their
// entries, while the pinned ones (today, yesterday, this week and last) always stay.
#include <gtest/gtest.h>

#include "backend/service/board_set.h"

namespace handhold::backend::test {
namespace {

OrderStatisticIndex BoardOf(int players) {
  OrderStatisticIndex board;
  for (int i = 0; i < players; ++i) board.Set(i + 1, i, i + 1);
  return board;
}

TEST(BoardSetTest, OldDaysAreBoundedByTheirEntriesNotOnlyTheirCount) {
  BoardSet boards;
  const BoardKey today{Statistic::InfiniteClimb, false, 100};
  const std::vector<BoardKey> pinned = {today};
  boards.InsertIfAbsent(today, BoardOf(5000), pinned, 32, 2500);
  for (int day = 90; day < 100; ++day) {
    boards.InsertIfAbsent({Statistic::InfiniteClimb, false, day}, BoardOf(1000), pinned, 32, 2500);
  }
  int oldDaysKept = 0;
  for (int day = 90; day < 100; ++day) {
    oldDaysKept += boards.Find({Statistic::InfiniteClimb, false, day}) != nullptr;
  }
  EXPECT_EQ(oldDaysKept, 2) << "2,500 entries hold two old boards of 1,000";
  EXPECT_NE(boards.Find({Statistic::InfiniteClimb, false, 99}), nullptr) << "the latest read";
  EXPECT_NE(boards.Find(today), nullptr) << "a pinned board never counts or goes";
  // A single old board larger than the budget is still kept while it is read.
  const BoardKey huge{Statistic::InfiniteClimb, false, 50};
  EXPECT_EQ(boards.InsertIfAbsent(huge, BoardOf(4000), pinned, 32, 2500).Size(), 4000u);
  EXPECT_NE(boards.Find(huge), nullptr);
  EXPECT_EQ(boards.Find({Statistic::InfiniteClimb, false, 99}), nullptr);
}

}  // namespace
}  // namespace handhold::backend::test
