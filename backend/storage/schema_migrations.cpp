/*
 * Builds the SQLite schema from an ordered list of SQL scripts and brings an open database to the
 * end of that list. The stored user_version is both the count of scripts already run and the index
 * of the next one, so a new file at 0 runs them all and a current one runs none.
 */
#include "backend/storage/schema_migrations.h"

#include <sqlite3.h>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "backend/storage/sqlite_database.h"

namespace handhold::backend {

// Change the schema by appending: a database at version 2 does not run the first two scripts
// again, so editing or reordering them would leave it different from a newly made one.
const std::vector<std::string>& SchemaMigrations() {
  static const std::vector<std::string> migrations = {
      // 1: accounts, sessions, per-day statistic values, title settings.
      R"sql(
        CREATE TABLE players (
          id INTEGER PRIMARY KEY,
          public_id TEXT NOT NULL UNIQUE,
          custom_id_hash BLOB NOT NULL UNIQUE,
          display_name TEXT,
          name_key TEXT UNIQUE,
          status INTEGER NOT NULL DEFAULT 0,
          status_seq INTEGER NOT NULL DEFAULT 0,
          created_at INTEGER NOT NULL
        );
        CREATE INDEX players_by_status_seq ON players(status_seq);
        CREATE TABLE sessions (
          ticket_hash BLOB PRIMARY KEY,
          player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
          expires_at INTEGER NOT NULL
        ) WITHOUT ROWID;
        CREATE TABLE scores (
          statistic INTEGER NOT NULL,
          version INTEGER NOT NULL,
          player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
          value INTEGER NOT NULL,
          seq INTEGER NOT NULL,
          updated_at INTEGER NOT NULL,
          PRIMARY KEY (statistic, version, player_id)
        ) WITHOUT ROWID;
        CREATE TABLE settings (
          key TEXT PRIMARY KEY,
          value INTEGER NOT NULL
        ) WITHOUT ROWID;
      )sql",
      // 2: the best verified climb of each statistic's day: its player, score and track.
      R"sql(
        CREATE TABLE ghosts (
          statistic INTEGER NOT NULL,
          version INTEGER NOT NULL,
          player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
          value INTEGER NOT NULL,
          track BLOB NOT NULL,
          PRIMARY KEY (statistic, version)
        ) WITHOUT ROWID;
      )sql",
  };
  return migrations;
}

void MigrateSchema(SqliteDatabase& db) {
  const auto& migrations = SchemaMigrations();
  const auto latest = static_cast<std::int64_t>(migrations.size());
  std::int64_t current = db.QueryInt("PRAGMA user_version");
  if (current > latest) {
    throw StorageError(SQLITE_ERROR,
                       fmt::format("the database has schema version {} but this build knows only "
                                   "up to {}; run a newer handhold-backend",
                                   current, latest));
  }
  for (; current < latest; ++current) {
    db.Execute("BEGIN IMMEDIATE");
    try {
      db.Execute(migrations[static_cast<size_t>(current)]);
      // user_version takes part in the transaction, so a rollback undoes it together with the
      // tables and the number always matches the scripts that ran. Script 0 leaves version 1,
      // hence the + 1.
      db.Execute(fmt::format("PRAGMA user_version = {}", current + 1));
      db.Execute("COMMIT");
    } catch (...) {
      // Ends the open transaction before the error goes on; migrations committed by earlier rounds
      // of the loop stay.
      db.Execute("ROLLBACK");
      throw;
    }
    spdlog::info("backend storage migrated to schema version {}", current + 1);
  }
}

}  // namespace handhold::backend
