// The backend's durable state in one SQLite database (WAL, synchronous=FULL unless the caller syncs
// its commits): accounts, session digests, each player's best value per statistic and day, and
// title settings. Typed operations only; every statement is prepared once with bound parameters.
// One Storage is one connection and is used by one thread at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "backend/service/secure_hash.h"
#include "backend/storage/account_status.h"
#include "backend/storage/sqlite_database.h"

namespace handhold::backend {

struct PlayerRow {
  std::int64_t id = 0;
  std::string publicId;
  std::optional<std::string> displayName;
  AccountStatus status = AccountStatus::Active;
};

struct ScoreRow {
  std::int64_t playerId = 0;
  std::int32_t value = 0;
  std::int64_t seq = 0;
};

// The day's best verified climb of a statistic: who, its score and the climber's track.
struct GhostRow {
  std::int64_t playerId = 0;
  std::int32_t value = 0;
  std::string track;
};

struct SessionRow {
  Digest ticketHash{};
  std::int64_t playerId = 0;
  std::int64_t expiresAtMillis = 0;
};

inline constexpr const char* kRequestsDisabledSetting = "requests_disabled";
// The rule the stored display-name keys were made by.
inline constexpr const char* kNameKeyRuleSetting = "name_key_rule";

class Storage {
 public:
  // Opens (creating if needed) and migrates the database. Throws StorageError.
  Storage(const std::string& path, int busyTimeoutMillis);

  void Begin();  // BEGIN IMMEDIATE: writers queue here, not at commit
  void Commit();
  void Rollback();
  void Savepoint();
  void ReleaseSavepoint();
  void RollbackToSavepoint();

  std::optional<PlayerRow> FindPlayerByCustomId(const Digest& customIdHash);
  std::optional<PlayerRow> FindPlayerByPublicId(const std::string& publicId);
  std::int64_t InsertPlayer(const std::string& publicId, const Digest& customIdHash,
                            std::int64_t createdAtMillis);
  void InsertSession(const SessionRow& session);
  void DeleteExpiredSessions(std::int64_t nowMillis);
  // Keeps the better of the stored and the new value; true when the new one was stored.
  bool UpsertBetterScore(int statistic, int version, const ScoreRow& score, std::int64_t nowMillis);
  // Keeps the better of the stored ghost and this one (the first on a tie).
  void UpsertBetterGhost(int statistic, int version, const GhostRow& ghost);
  std::optional<GhostRow> FindGhost(int statistic, int version);
  std::optional<std::int64_t> FindPlayerByNameKey(const std::string& nameKey);
  void SetDisplayName(std::int64_t playerId, const std::string& name, const std::string& key);
  // Bans, unbans or deletes; deleting also drops the account's scores, sessions and name.
  // Returns the player's row id, nullopt when there is no such player.
  std::optional<std::int64_t> SetAccountStatus(const std::string& publicId, AccountStatus status);

  std::int64_t GetSetting(const std::string& key, std::int64_t fallback);
  void SetSetting(const std::string& key, std::int64_t value);

  // Whole-table reads used when the service starts and when a board is first needed.
  void ForEachPlayer(const std::function<void(PlayerRow&&)>& visit);
  void ForEachSession(std::int64_t nowMillis, const std::function<void(SessionRow&&)>& visit);
  void ForEachScore(int statistic, int firstVersion, int lastVersion,
                    const std::function<void(int version, const ScoreRow&)>& visit);
  // Status changes an operator made with a sequence number above `afterSeq`.
  void ForEachStatusChange(
      std::int64_t afterSeq,
      const std::function<void(std::int64_t id, AccountStatus, std::int64_t seq)>& visit);
  std::int64_t MaxScoreSeq();
  // Changes whenever another connection commits (PRAGMA data_version).
  std::int64_t DataVersion();

  // The writer leaves checkpoints to another connection, so no commit waits for one.
  void DisableAutoCheckpoint();
  // Commits on this connection no longer wait for the disk; whoever acknowledges them first makes
  // them durable with SyncWalFile(Database().WalPath()). False (commits still sync) when the
  // database is not in WAL mode.
  bool CommitWithoutSync();
  // Copies committed WAL frames into the database without blocking writers.
  void Checkpoint();

  SqliteDatabase& Database() { return db; }

 private:
  SqliteDatabase db;
  Statement findByCustomId;
  Statement findByPublicId;
  Statement insertPlayer;
  Statement insertSession;
  Statement upsertScore;
  Statement upsertGhost;
  Statement findGhost;
  Statement findByNameKey;
  Statement setDisplayName;
  Statement getSetting;
  Statement setSetting;
};

}  // namespace handhold::backend
