// The in-memory board against a plain sorted list: positions, pages and sizes must agree after any
// mix of new entries, replaced entries and removals.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "backend/service/order_statistic_index.h"

namespace handhold::backend {
namespace {

// Applies 3000 random changes to an OrderStatisticIndex and to a std::map of player to value and
// seq, then sorts the map's entries and compares sizes, positions and one page. The comparison
// runs on every hundredth step, starting with step 0. The fixed seed repeats the same changes on
// each run, so a failure can be reproduced.
TEST(OrderStatisticIndexTest, AgreesWithASortedListUnderRandomChanges) {
  OrderStatisticIndex index;
  std::map<std::int64_t, std::pair<std::int32_t, std::int64_t>> model;
  std::mt19937 random(7);
  std::int64_t seq = 0;
  auto sorted = [&] {
    std::vector<OrderStatisticIndex::Entry> entries;
    for (const auto& [player, valueSeq] : model) {
      entries.push_back({player, valueSeq.first, valueSeq.second});
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
      // Higher values come first, and among equals the lower seq, meaning whoever was set earlier.
      return a.value != b.value ? a.value > b.value : a.seq < b.seq;
    });
    return entries;
  };
  for (int step = 0; step < 3000; ++step) {
    // Only 200 ids over 3000 steps, so Set often replaces an entry, and Erase sometimes names a
    // player who is not there.
    const std::int64_t player = random() % 200 + 1;
    if (random() % 5 == 0) {
      index.Erase(player);
      model.erase(player);
    } else {
      // Few distinct values, so ties are common.
      const auto value = static_cast<std::int32_t>(random() % 20) - 10;
      // seq grows on every Set, even for an unchanged value, so a replaced entry moves behind its
      // ties. The model stores the same number on the next line.
      index.Set(player, value, ++seq);
      model[player] = {value, seq};
    }
    if (step % 100 != 0) continue;
    const auto expected = sorted();
    ASSERT_EQ(index.Size(), expected.size());
    for (std::size_t position = 0; position < expected.size(); ++position) {
      ASSERT_EQ(index.PositionOf(expected[position].playerId), position);
    }
    // A third of the way in: with 9 entries, start is 3 and the page has min(7, 6) = 6. As start
    // never exceeds the size, the subtraction below cannot wrap.
    const std::size_t start = expected.size() / 3;
    const auto page = index.Page(start, 7);
    for (std::size_t i = 0; i < page.size(); ++i) {
      EXPECT_EQ(page[i].playerId, expected[start + i].playerId);
      EXPECT_EQ(page[i].value, expected[start + i].value);
    }
    EXPECT_EQ(page.size(), std::min<std::size_t>(7, expected.size() - start));
  }
  // Ids stop at 200, so this one was never set.
  EXPECT_FALSE(index.PositionOf(100000).has_value());
  EXPECT_TRUE(index.Page(index.Size(), 5).empty());
}

}  // namespace
}  // namespace handhold::backend
