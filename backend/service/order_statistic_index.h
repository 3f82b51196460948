// One leaderboard version in memory: every player's value, ordered best first (larger value; on a
// tie, whoever reached it first), with rank, select and size in O(log n) so no request ever scans
// the board. Not thread-safe: the board set guards it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

namespace handhold::backend {

class OrderStatisticIndex {
 public:
  struct Entry {
    std::int64_t playerId = 0;
    std::int32_t value = 0;
    std::int64_t seq = 0;  // when the value was reached; smaller ranks higher on a tie
  };

  OrderStatisticIndex() = default;
  // Moves swap the trees: the tree's own copy would rebuild a million nodes.
  OrderStatisticIndex(OrderStatisticIndex&& other) noexcept { *this = std::move(other); }
  OrderStatisticIndex& operator=(OrderStatisticIndex&& other) noexcept {
    tree.swap(other.tree);
    byPlayer.swap(other.byPlayer);
    return *this;
  }
  OrderStatisticIndex(const OrderStatisticIndex&) = delete;
  OrderStatisticIndex& operator=(const OrderStatisticIndex&) = delete;

  // Puts the player at `value` reached at `seq`, replacing any earlier entry of theirs.
  void Set(std::int64_t playerId, std::int32_t value, std::int64_t seq);
  void Erase(std::int64_t playerId);
  std::optional<Entry> Find(std::int64_t playerId) const;
  // 0-based position of the player, nullopt when they have no entry.
  std::optional<std::size_t> PositionOf(std::int64_t playerId) const;
  // Up to `count` entries from 0-based position `start`, best first.
  std::vector<Entry> Page(std::size_t start, std::size_t count) const;
  std::size_t Size() const { return byPlayer.size(); }

 private:
  // (negated value, seq, player): ascending order is best first.
  using Key = std::tuple<std::int64_t, std::int64_t, std::int64_t>;
  using Tree = __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                __gnu_pbds::tree_order_statistics_node_update>;

  static Key MakeKey(std::int64_t playerId, std::int32_t value, std::int64_t seq) {
    return {-static_cast<std::int64_t>(value), seq, playerId};
  }

  Tree tree;
  std::unordered_map<std::int64_t, std::pair<std::int32_t, std::int64_t>> byPlayer;
};

}  // namespace handhold::backend
