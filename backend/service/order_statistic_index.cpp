/*
 * Keeps a hash map and an ordered tree in step, one entry per player in each. The tree can be
 * searched only by its full key, so erasing and ranking first read the player's value and seq from
 * the map.
 */
#include "backend/service/order_statistic_index.h"

namespace handhold::backend {

void OrderStatisticIndex::Set(std::int64_t playerId, std::int32_t value, std::int64_t seq) {
  auto [it, inserted] = byPlayer.try_emplace(playerId, value, seq);
  if (!inserted) {
    // The old key is rebuilt from the stored pair, so this must precede the overwrite; otherwise
    // the old node would stay and the player would rank twice.
    tree.erase(MakeKey(playerId, it->second.first, it->second.second));
    it->second = {value, seq};
  }
  tree.insert(MakeKey(playerId, value, seq));
}

void OrderStatisticIndex::Erase(std::int64_t playerId) {
  auto it = byPlayer.find(playerId);
  if (it == byPlayer.end()) return;
  tree.erase(MakeKey(playerId, it->second.first, it->second.second));
  byPlayer.erase(it);
}

std::optional<OrderStatisticIndex::Entry> OrderStatisticIndex::Find(std::int64_t playerId) const {
  auto it = byPlayer.find(playerId);
  if (it == byPlayer.end()) return std::nullopt;
  return Entry{playerId, it->second.first, it->second.second};
}

std::optional<std::size_t> OrderStatisticIndex::PositionOf(std::int64_t playerId) const {
  auto it = byPlayer.find(playerId);
  if (it == byPlayer.end()) return std::nullopt;
  // Counts the smaller keys: with values 50 and 40, keys start -50 and -40, so 40 is at position
  // 1.
  return tree.order_of_key(MakeKey(playerId, it->second.first, it->second.second));
}

std::vector<OrderStatisticIndex::Entry> OrderStatisticIndex::Page(std::size_t start,
                                                                  std::size_t count) const {
  std::vector<Entry> page;
  if (start >= tree.size()) return page;
  page.reserve(std::min(count, tree.size() - start));
  for (auto it = tree.find_by_order(start); it != tree.end() && page.size() < count; ++it) {
    const auto& [negValue, seq, playerId] = *it;
    page.push_back(Entry{playerId, static_cast<std::int32_t>(-negValue), seq});
  }
  return page;
}

}  // namespace handhold::backend
