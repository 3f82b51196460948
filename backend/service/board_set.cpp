/*
 * Builds leaderboard indexes from stored score rows and keeps them in a map with limits on boards
 * and entries. A lookup stamps a board with the current epoch; an insertion advances the epoch,
 * then evicts unpinned boards with the oldest stamps. A pointer or reference handed out lasts only
 * until its board is evicted.
 */
#include "backend/service/board_set.h"

#include <algorithm>
#include <utility>

#include "backend/storage/storage.h"

namespace handhold::backend {

OrderStatisticIndex LoadBoard(Storage& storage, const BoardKey& key) {
  OrderStatisticIndex index;
  const int first = key.number;
  // Both ends belong to the range: a week whose Monday is day 100 runs to Sunday, day 106.
  const int last = key.weekly ? key.number + 6 : key.number;
  // Row order does not matter: of two rows with value 50, seq 9 and seq 4, seq 4 stays whichever
  // comes first.
  storage.ForEachScore(static_cast<int>(key.statistic), first, last, [&](int, const ScoreRow& row) {
    const auto current = index.Find(row.playerId);
    if (!current || row.value > current->value ||
        (row.value == current->value && row.seq < current->seq)) {
      index.Set(row.playerId, row.value, row.seq);
    }
  });
  return index;
}

const OrderStatisticIndex* BoardSet::Find(const BoardKey& key) const {
  auto it = boards.find(key);
  if (it == boards.end()) return nullptr;
  // Readers only stamp the current epoch (bumped when a board is added), and only when it
  // changed: a shared counter written on every read would bounce between cores.
  const std::uint64_t epoch = useCounter.load(std::memory_order_relaxed);
  if (it->second->lastUse.load(std::memory_order_relaxed) != epoch) {
    it->second->lastUse.store(epoch, std::memory_order_relaxed);
  }
  return &it->second->index;
}

OrderStatisticIndex* BoardSet::FindMutable(const BoardKey& key) {
  return const_cast<OrderStatisticIndex*>(std::as_const(*this).Find(key));
}

OrderStatisticIndex& BoardSet::InsertIfAbsent(const BoardKey& key, OrderStatisticIndex board,
                                              const std::vector<BoardKey>& pinned,
                                              std::size_t maxBoards, std::size_t maxEntries) {
  auto [it, inserted] = boards.try_emplace(key);
  if (inserted) {
    it->second = std::make_unique<Board>();
    it->second->index = std::move(board);
  }
  it->second->lastUse.store(++useCounter, std::memory_order_relaxed);
  const auto isPinned = [&](const BoardKey& candidate) {
    return std::find(pinned.begin(), pinned.end(), candidate) != pinned.end();
  };
  // Old days are bounded by their entries as well as their count: one day of a big game can
  // hold a million players.
  std::size_t unpinnedEntries = 0;
  for (const auto& [candidateKey, candidate] : boards) {
    if (!isPinned(candidateKey)) unpinnedEntries += candidate->index.Size();
  }
  while (boards.size() > maxBoards || unpinnedEntries > maxEntries) {
    auto oldest = boards.end();
    for (auto candidate = boards.begin(); candidate != boards.end(); ++candidate) {
      // Skipping `key` keeps the returned reference valid, even when its own board passes the
      // limit.
      if (candidate->first == key || isPinned(candidate->first)) continue;
      // Boards last read between the same two insertions share a stamp; the strict comparison then
      // picks the first in key order.
      if (oldest == boards.end() ||
          candidate->second->lastUse.load() < oldest->second->lastUse.load()) {
        oldest = candidate;
      }
    }
    // With maxEntries 1000, a new unpinned board of 1200 entries stays: once nothing else can go,
    // the loop ends over the limit.
    if (oldest == boards.end()) break;
    unpinnedEntries -= oldest->second->index.Size();
    boards.erase(oldest);
  }
  return it->second->index;
}

void BoardSet::ErasePlayerEverywhere(std::int64_t playerId) {
  for (auto& [key, board] : boards) board->index.Erase(playerId);
}

}  // namespace handhold::backend
