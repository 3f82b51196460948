// Every account's public id, display name and status in memory, so leaderboard pages and ticket
// checks never touch storage. Filled from storage at start; the service's lock guards it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/storage/account_status.h"

namespace handhold::backend {

struct PlayerRecord {
  std::string publicId;  // empty for an id never used
  std::optional<std::string> displayName;
  AccountStatus status = AccountStatus::Active;
};

class PlayerDirectory {
 public:
  void Put(std::int64_t id, PlayerRecord record);
  const PlayerRecord* Find(std::int64_t id) const;
  PlayerRecord* FindMutable(std::int64_t id);
  std::size_t Size() const { return count; }

 private:
  // Storage row ids are dense, so a vector indexed by id is the cheapest map.
  std::vector<PlayerRecord> records;
  std::size_t count = 0;
};

}  // namespace handhold::backend
