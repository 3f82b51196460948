// Everything an operator (or a test) may tune about one backend service instance.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "backend/protocol/messages.h"
#include "backend/service/replay_verifier.h"

namespace handhold::backend {

struct ServiceOptions {
  std::string databasePath = "handhold-backend.sqlite3";
  std::string titleId = kHandholdTitleId;  // a login naming another title: TitleDeleted
  std::chrono::milliseconds ticketLifetime = std::chrono::hours(24);
  // How long a write waits for another process holding the database before ConcurrentEditError.
  int busyTimeoutMillis = 5000;

  // Per account (however many tickets it holds), within a fixed window; 0 switches a limit off.
  std::chrono::milliseconds rateWindow = std::chrono::minutes(1);
  int maxRequestsPerWindow = 120;
  int maxStatisticUpdatesPerWindow = 30;
  int maxConcurrentRequestsPerAccount = 8;
  int maxLoginsPerAccountPerWindow = 10;
  // Per client address, in the same window. Players behind one network's address share these, so
  // they are set for a crowd, yet far below what one script can send.
  int maxRequestsPerAddressPerWindow = 2400;
  int maxConcurrentRequestsPerAddress = 64;
  int maxLoginsPerAddressPerWindow = 60;

  // Whole service: requests being handled at once, and writes waiting for their commit.
  int maxInFlight = 4096;
  int maxPendingWrites = 8192;
  int maxWritesPerCommit = 1024;

  // The WAL is emptied by a blocking checkpoint when a commit leaves it larger than this.
  std::int64_t maxWalBytes = 64 << 20;

  // Leaderboard versions kept in memory at once (today's and the last ones are always kept).
  int maxResidentBoards = 32;
  // Entries of the boards of older days kept in memory at once (about 140 bytes each), so a run
  // of reads of old days cannot fill memory.
  std::int64_t maxResidentOldEntries = 4'000'000;
  // How often changes made by operator commands in other processes are picked up.
  std::chrono::milliseconds operatorPollInterval = std::chrono::seconds(1);

  // Re-runs every score's replay before the score is ranked; without one, scores are ranked as
  // they are sent (the game's own embedded board).
  std::shared_ptr<ReplayVerifier> verifier;
};

}  // namespace handhold::backend
