// The leaderboards held in memory: one order-statistic index per (statistic, day) and, for the
// timed climb, per (statistic, Monday-to-Sunday week). Boards are built from storage when first
// needed and the least recently read are dropped beyond a cap, except the current and previous day
// and week, which every request touches. The service's lock guards it.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "backend/service/order_statistic_index.h"
#include "backend/service/statistic_rules.h"

namespace handhold::backend {

class Storage;

struct BoardKey {
  Statistic statistic = Statistic::InfiniteClimb;
  bool weekly = false;
  int number = 0;  // the version (UTC day number), or the week's Monday day number

  auto operator<=>(const BoardKey&) const = default;
};

// Builds a board from storage: a day's rows, or each player's best over a week (the earliest
// reaching of that best on a tie).
OrderStatisticIndex LoadBoard(Storage& storage, const BoardKey& key);

class BoardSet {
 public:
  // nullptr when the board is not in memory; marks it as just used.
  const OrderStatisticIndex* Find(const BoardKey& key) const;
  OrderStatisticIndex* FindMutable(const BoardKey& key);
  // Keeps `board` unless one is already there; drops the least recently used boards not in
  // `pinned` while there are more than `maxBoards`, or their entries pass `maxEntries`.
  OrderStatisticIndex& InsertIfAbsent(const BoardKey& key, OrderStatisticIndex board,
                                      const std::vector<BoardKey>& pinned, std::size_t maxBoards,
                                      std::size_t maxEntries);
  void ErasePlayerEverywhere(std::int64_t playerId);
  // Boards in memory now.
  std::size_t Count() const { return boards.size(); }

 private:
  struct Board {
    OrderStatisticIndex index;
    mutable std::atomic<std::uint64_t> lastUse{0};
  };
  std::map<BoardKey, std::unique_ptr<Board>> boards;
  mutable std::atomic<std::uint64_t> useCounter{0};
};

}  // namespace handhold::backend
