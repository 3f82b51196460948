/*
 * Holds the SQL for accounts, sessions, scores, ghosts and settings over one SQLite connection.
 * The constructor configures the connection, migrates the schema and prepares the statements that
 * later calls bind, run and reset again; other statements are prepared where they are used.
 * Methods that write do not open a transaction themselves, so a caller whose writes must stand or
 * fall together puts them between Begin and Commit. The connection is opened without SQLite's
 * mutex and the statements are shared, so calls from different threads must not overlap.
 */
#include "backend/storage/storage.h"

#include <cstring>

#include "backend/storage/schema_migrations.h"

namespace handhold::backend {

namespace {

SqliteDatabase& Configure(SqliteDatabase& db, int busyTimeoutMillis) {
  // Set first, so that the steps below wait for another process's lock instead of failing at once.
  db.SetBusyTimeout(busyTimeoutMillis);
  db.Execute("PRAGMA journal_mode = WAL");
  // FULL: an acknowledged commit is on disk before we answer, even across a power cut.
  db.Execute("PRAGMA synchronous = FULL");
  // A setting of the connection, not of the file: without it the schema's REFERENCES and ON DELETE
  // CASCADE are not enforced.
  db.Execute("PRAGMA foreign_keys = ON");
  MigrateSchema(db);
  return db;
}

// Reads by position, so a SELECT whose rows come here must list id, public_id, display_name and
// status in that order.
PlayerRow ReadPlayer(const Statement& s) {
  PlayerRow row;
  row.id = s.Int(0);
  row.publicId = s.Text(1);
  row.displayName = s.OptionalText(2);
  // A number outside the enum, such as 3, reads as Banned rather than Active.
  row.status = AccountStatusFromInt(s.Int(3)).value_or(AccountStatus::Banned);
  return row;
}

// The row is copied out before Reset, which makes the columns invalid. Reset also ends the read,
// which could otherwise hold back a checkpoint, and clears the bindings for the next use.
std::optional<PlayerRow> ReadOnePlayer(Statement& s) {
  std::optional<PlayerRow> row;
  if (s.Step()) row = ReadPlayer(s);
  s.Reset();
  return row;
}

}  // namespace

// The comma expression runs Configure before the first Prepare, because preparing a statement
// fails while its table does not exist, as on a new file. Members are initialised in the order the
// class declares them, so db and then findByCustomId must be declared ahead of the other
// statements.
Storage::Storage(const std::string& path, int busyTimeoutMillis)
    : db(path),
      findByCustomId((Configure(db, busyTimeoutMillis),
                      db.Prepare("SELECT id, public_id, display_name, status FROM players "
                                 "WHERE custom_id_hash = ?1"))),
      findByPublicId(db.Prepare(
          "SELECT id, public_id, display_name, status FROM players WHERE public_id = ?1")),
      insertPlayer(db.Prepare(
          "INSERT INTO players (public_id, custom_id_hash, created_at) VALUES (?1, ?2, ?3)")),
      insertSession(db.Prepare(
          "INSERT INTO sessions (ticket_hash, player_id, expires_at) VALUES (?1, ?2, ?3)")),
      upsertScore(
          db.Prepare("INSERT INTO scores (statistic, version, player_id, value, seq, updated_at) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
                     "ON CONFLICT (statistic, version, player_id) DO UPDATE SET "
                     "value = excluded.value, seq = excluded.seq, updated_at = excluded.updated_at "
                     "WHERE excluded.value > scores.value")),
      upsertGhost(db.Prepare("INSERT INTO ghosts (statistic, version, player_id, value, track) "
                             "VALUES (?1, ?2, ?3, ?4, ?5) "
                             "ON CONFLICT (statistic, version) DO UPDATE SET "
                             "player_id = excluded.player_id, value = excluded.value, "
                             "track = excluded.track WHERE excluded.value > ghosts.value")),
      findGhost(db.Prepare(
          "SELECT player_id, value, track FROM ghosts WHERE statistic = ?1 AND version = ?2")),
      findByNameKey(db.Prepare("SELECT id FROM players WHERE name_key = ?1")),
      setDisplayName(
          db.Prepare("UPDATE players SET display_name = ?2, name_key = ?3 WHERE id = ?1")),
      getSetting(db.Prepare("SELECT value FROM settings WHERE key = ?1")),
      setSetting(db.Prepare("INSERT INTO settings (key, value) VALUES (?1, ?2) "
                            "ON CONFLICT (key) DO UPDATE SET value = excluded.value")) {}

void Storage::Begin() {
  // IMMEDIATE takes the write lock now, so waiting for another writer, or giving up on it, happens
  // before any work is done.
  db.Execute("BEGIN IMMEDIATE");
}
void Storage::Commit() {
  db.Execute("COMMIT");
}
void Storage::Rollback() {
  db.Execute("ROLLBACK");
}
void Storage::Savepoint() {
  db.Execute("SAVEPOINT job");
}
void Storage::ReleaseSavepoint() {
  db.Execute("RELEASE job");
}
void Storage::RollbackToSavepoint() {
  // ROLLBACK TO undoes the changes but leaves the savepoint in place; RELEASE then removes it, so
  // the next one does not nest inside it. The transaction around it stays open.
  db.Execute("ROLLBACK TO job; RELEASE job");
}

std::optional<PlayerRow> Storage::FindPlayerByCustomId(const Digest& customIdHash) {
  findByCustomId.BindBlob(1, customIdHash.data(), customIdHash.size());
  return ReadOnePlayer(findByCustomId);
}

std::optional<PlayerRow> Storage::FindPlayerByPublicId(const std::string& publicId) {
  // The cast is needed: a std::string converts equally well to the string_view and the optional
  // overload of Bind, and the call would be ambiguous.
  findByPublicId.Bind(1, std::string_view(publicId));
  return ReadOnePlayer(findByPublicId);
}

// A public id or custom id hash already in use breaks a UNIQUE constraint, and Run throws a
// StorageError whose IsConstraint is true. The new row has no display name and takes status 0,
// Active.
std::int64_t Storage::InsertPlayer(const std::string& publicId, const Digest& customIdHash,
                                   std::int64_t createdAtMillis) {
  insertPlayer.Bind(1, std::string_view(publicId))
      .BindBlob(2, customIdHash.data(), customIdHash.size())
      .Bind(3, createdAtMillis);
  insertPlayer.Run();
  // players.id is an INTEGER PRIMARY KEY and so the rowid; nothing may insert on this connection
  // between Run and this query.
  return db.QueryInt("SELECT last_insert_rowid()");
}

void Storage::InsertSession(const SessionRow& session) {
  insertSession.BindBlob(1, session.ticketHash.data(), session.ticketHash.size())
      .Bind(2, session.playerId)
      .Bind(3, session.expiresAtMillis);
  insertSession.Run();
}

void Storage::DeleteExpiredSessions(std::int64_t nowMillis) {
  // A session expiring exactly now is deleted, the same edge as in SessionTable::Find.
  Statement s = db.Prepare("DELETE FROM sessions WHERE expires_at <= ?1");
  s.Bind(1, nowMillis);
  s.Run();
}

// Keeps one row per player, statistic and version, replaced only by a strictly larger value: with
// 120 stored, 120 and 90 change nothing, while 121 replaces value, seq and time together.
bool Storage::UpsertBetterScore(int statistic, int version, const ScoreRow& score,
                                std::int64_t nowMillis) {
  upsertScore.Bind(1, statistic)
      .Bind(2, version)
      .Bind(3, score.playerId)
      .Bind(4, score.value)
      .Bind(5, score.seq)
      .Bind(6, nowMillis);
  upsertScore.Run();
  // One row counts as changed for a first or better score, none when the upsert's WHERE held the
  // update back.
  return db.Changes() > 0;
}

// One row per statistic and version, whoever climbed it. A larger value replaces player, value and
// track together; an equal one leaves the earlier holder.
void Storage::UpsertBetterGhost(int statistic, int version, const GhostRow& ghost) {
  upsertGhost.Bind(1, statistic)
      .Bind(2, version)
      .Bind(3, ghost.playerId)
      .Bind(4, ghost.value)
      .BindBlob(5, ghost.track.data(), ghost.track.size());
  upsertGhost.Run();
}

std::optional<GhostRow> Storage::FindGhost(int statistic, int version) {
  findGhost.Bind(1, statistic).Bind(2, version);
  std::optional<GhostRow> ghost;
  if (findGhost.Step()) {
    const std::vector<std::uint8_t> track = findGhost.Blob(2);
    ghost = GhostRow{findGhost.Int(0), static_cast<std::int32_t>(findGhost.Int(1)),
                     std::string(track.begin(), track.end())};
  }
  findGhost.Reset();
  return ghost;
}

std::optional<std::int64_t> Storage::FindPlayerByNameKey(const std::string& nameKey) {
  findByNameKey.Bind(1, std::string_view(nameKey));
  std::optional<std::int64_t> id;
  if (findByNameKey.Step()) id = findByNameKey.Int(0);
  findByNameKey.Reset();
  return id;
}

// name_key is UNIQUE, so a key held by another player makes Run throw. An unknown playerId changes
// no row and raises no error.
void Storage::SetDisplayName(std::int64_t playerId, const std::string& name,
                             const std::string& key) {
  setDisplayName.Bind(1, playerId).Bind(2, std::string_view(name)).Bind(3, std::string_view(key));
  setDisplayName.Run();
}

// Stamps each change with the next number of a counter kept in settings, which is how
// ForEachStatusChange finds what is new. The counter, the status and the deletions are separate
// statements, so the caller's transaction is what makes them one change. An unknown public id
// writes nothing.
std::optional<std::int64_t> Storage::SetAccountStatus(const std::string& publicId,
                                                      AccountStatus status) {
  const std::optional<PlayerRow> player = FindPlayerByPublicId(publicId);
  if (!player) return std::nullopt;
  // The first change gets 1, above the column's default of 0, so players whose status was never
  // set are not reported to a reader starting from 0.
  const std::int64_t seq = GetSetting("status_seq", 0) + 1;
  SetSetting("status_seq", seq);
  Statement update = db.Prepare("UPDATE players SET status = ?2, status_seq = ?3 WHERE id = ?1");
  update.Bind(1, player->id).Bind(2, static_cast<int>(status)).Bind(3, seq);
  update.Run();
  // A deleted account's sessions are kept until they expire, so its old tickets are answered
  // AccountDeleted rather than taken for unknown ones.
  if (status == AccountStatus::Deleted) {
    // Clearing name_key frees the name for others, since NULLs do not collide under UNIQUE. The
    // player row stays and carries the Deleted status.
    for (const char* sql :
         {"DELETE FROM scores WHERE player_id = ?1",
          "UPDATE players SET display_name = NULL, name_key = NULL WHERE id = ?1"}) {
      Statement s = db.Prepare(sql);
      s.Bind(1, player->id);
      s.Run();
    }
  }
  return player->id;
}

// The fallback is returned for a missing key but not stored.
std::int64_t Storage::GetSetting(const std::string& key, std::int64_t fallback) {
  getSetting.Bind(1, std::string_view(key));
  std::int64_t value = fallback;
  if (getSetting.Step()) value = getSetting.Int(0);
  getSetting.Reset();
  return value;
}

void Storage::SetSetting(const std::string& key, std::int64_t value) {
  setSetting.Bind(1, std::string_view(key)).Bind(2, value);
  setSetting.Run();
}

void Storage::ForEachPlayer(const std::function<void(PlayerRow&&)>& visit) {
  Statement s = db.Prepare("SELECT id, public_id, display_name, status FROM players ORDER BY id");
  while (s.Step()) visit(ReadPlayer(s));
}

void Storage::ForEachSession(std::int64_t nowMillis,
                             const std::function<void(SessionRow&&)>& visit) {
  Statement s =
      db.Prepare("SELECT ticket_hash, player_id, expires_at FROM sessions WHERE expires_at > ?1");
  s.Bind(1, nowMillis);
  while (s.Step()) {
    SessionRow row;
    const std::vector<std::uint8_t> hash = s.Blob(0);
    // A hash of another length would overrun the array or fill only part of it, so such a row is
    // passed over.
    if (hash.size() != row.ticketHash.size()) continue;
    std::memcpy(row.ticketHash.data(), hash.data(), hash.size());
    row.playerId = s.Int(1);
    row.expiresAtMillis = s.Int(2);
    visit(std::move(row));
  }
}

// Both ends of the version range are included, and a single version is asked for by giving it
// twice. No row order is promised.
void Storage::ForEachScore(int statistic, int firstVersion, int lastVersion,
                           const std::function<void(int, const ScoreRow&)>& visit) {
  Statement s = db.Prepare(
      "SELECT version, player_id, value, seq FROM scores "
      "WHERE statistic = ?1 AND version BETWEEN ?2 AND ?3");
  s.Bind(1, statistic).Bind(2, firstVersion).Bind(3, lastVersion);
  while (s.Step()) {
    visit(static_cast<int>(s.Int(0)),
          ScoreRow{s.Int(1), static_cast<std::int32_t>(s.Int(2)), s.Int(3)});
  }
}

// Oldest change first, so the last number given to visit can be the next call's afterSeq. A player
// changed twice appears once, with the latest status, because the new number overwrites the old.
void Storage::ForEachStatusChange(
    std::int64_t afterSeq,
    const std::function<void(std::int64_t, AccountStatus, std::int64_t)>& visit) {
  Statement s = db.Prepare(
      "SELECT id, status, status_seq FROM players WHERE status_seq > ?1 ORDER BY status_seq");
  s.Bind(1, afterSeq);
  while (s.Step()) {
    visit(s.Int(0), AccountStatusFromInt(s.Int(1)).value_or(AccountStatus::Banned), s.Int(2));
  }
}

std::int64_t Storage::MaxScoreSeq() {
  // MAX over an empty table is NULL; COALESCE makes that 0.
  return db.QueryInt("SELECT COALESCE(MAX(seq), 0) FROM scores");
}

// SQLite keeps one WAL hook per connection, and this setting shares it with
// SqliteDatabase::BoundWal, so calling this after BoundWal would remove the bound.
void Storage::DisableAutoCheckpoint() {
  db.Execute("PRAGMA wal_autocheckpoint = 0");
}

// After true, a commit may return before it is on disk, so the caller must sync the WAL, as
// SyncWalFile does, before treating it as durable. After false, commits still sync themselves.
bool Storage::CommitWithoutSync() {
  // Only a WAL can be synced apart from its commits; a file system without one keeps FULL.
  Statement mode = db.Prepare("PRAGMA journal_mode");
  if (!mode.Step() || mode.Text(0) != "wal") return false;
  // NORMAL in WAL mode still syncs around checkpoints, so the database file stays whole.
  db.Execute("PRAGMA synchronous = NORMAL");
  return true;
}

void Storage::Checkpoint() {
  // PASSIVE waits for neither readers nor writers, so part of the WAL may remain uncopied
  // afterwards without an error.
  db.Execute("PRAGMA wal_checkpoint(PASSIVE)");
}

// The number changes when another connection commits, not for commits made here, and means
// something only compared with an earlier reading from this same connection.
std::int64_t Storage::DataVersion() {
  return db.QueryInt("PRAGMA data_version");
}

}  // namespace handhold::backend
