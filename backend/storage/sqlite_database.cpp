#include "backend/storage/sqlite_database.h"

#include <sqlite3.h>

#include <fmt/format.h>

namespace handhold::backend {

bool StorageError::IsBusy() const {
  return sqliteCode == SQLITE_BUSY || sqliteCode == SQLITE_LOCKED;
}

bool StorageError::IsConstraint() const {
  return sqliteCode == SQLITE_CONSTRAINT;
}

void ThrowSqlite(sqlite3* db, int code) {
  throw StorageError(code & 0xFF, fmt::format("SQLite error {}: {}", code,
                                              db ? sqlite3_errmsg(db) : sqlite3_errstr(code)));
}

Statement::Statement(sqlite3* db, std::string_view sql) : db(db) {
  const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                    SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  if (rc != SQLITE_OK) ThrowSqlite(db, rc);
}

Statement::~Statement() {
  sqlite3_finalize(statement);
}

Statement::Statement(Statement&& other) noexcept : db(other.db), statement(other.statement) {
  other.statement = nullptr;
}

Statement& Statement::Bind(int index, std::int64_t value) {
  const int rc = sqlite3_bind_int64(statement, index, value);
  if (rc != SQLITE_OK) ThrowSqlite(db, rc);
  return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
  const int rc = sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT);
  if (rc != SQLITE_OK) ThrowSqlite(db, rc);
  return *this;
}

Statement& Statement::Bind(int index, const std::optional<std::string>& text) {
  if (text) return Bind(index, std::string_view(*text));
  const int rc = sqlite3_bind_null(statement, index);
  if (rc != SQLITE_OK) ThrowSqlite(db, rc);
  return *this;
}

Statement& Statement::BindBlob(int index, const void* data, std::size_t size) {
  const int rc =
      sqlite3_bind_blob(statement, index, data, static_cast<int>(size), SQLITE_TRANSIENT);
  if (rc != SQLITE_OK) ThrowSqlite(db, rc);
  return *this;
}

bool Statement::Step() {
  const int rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  sqlite3_reset(statement);
  ThrowSqlite(db, rc);
}

void Statement::Run() {
  while (Step()) {
  }
  Reset();
}

void Statement::Reset() {
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

std::int64_t Statement::Int(int column) const {
  return sqlite3_column_int64(statement, column);
}

std::string Statement::Text(int column) const {
  const auto* text = sqlite3_column_text(statement, column);
  return text ? std::string(reinterpret_cast<const char*>(text),
                            static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string();
}

std::optional<std::string> Statement::OptionalText(int column) const {
  if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
  return Text(column);
}

std::vector<std::uint8_t> Statement::Blob(int column) const {
  const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
  const int size = sqlite3_column_bytes(statement, column);
  return data ? std::vector<std::uint8_t>(data, data + size) : std::vector<std::uint8_t>();
}

SqliteDatabase::SqliteDatabase(const std::string& path)
    : SqliteDatabase(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX) {}

SqliteDatabase::SqliteDatabase(const std::string& path, ReadOnly)
    : SqliteDatabase(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX) {}

SqliteDatabase::SqliteDatabase(const std::string& path, int flags) {
  const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = fmt::format("cannot open database {}: {}", path,
                                      db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close(db);
    db = nullptr;
    throw StorageError(rc & 0xFF, message);
  }
  sqlite3_extended_result_codes(db, 1);
  // SQLite falls back to reading only when the file cannot be written; every later write would
  // then fail, so refuse at once. A reader that asked for reading only is served as asked.
  if ((flags & SQLITE_OPEN_READWRITE) != 0 && sqlite3_db_readonly(db, "main") == 1) {
    sqlite3_close(db);
    db = nullptr;
    throw StorageError(
        SQLITE_READONLY,
        fmt::format("the database {} is read-only; the backend must write it", path));
  }
}

struct WalBound {
  int maxFrames;
};

namespace {

// Runs after each commit on the committing connection: past the bound, a TRUNCATE checkpoint
// copies the WAL into the database and empties it. It waits for readers (busy timeout) and holds
// off other writers, so it succeeds however fast commits come; if readers outlast the timeout it
// is tried again after the next commit.
int CheckpointPastBound(void* bound, sqlite3* db, const char* name, int frames) {
  if (frames >= static_cast<WalBound*>(bound)->maxFrames) {
    sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  }
  return SQLITE_OK;
}

}  // namespace

void SqliteDatabase::BoundWal(std::int64_t maxBytes) {
  const std::int64_t pageSize = std::max<std::int64_t>(512, QueryInt("PRAGMA page_size"));
  walBound = std::make_unique<WalBound>(
      WalBound{static_cast<int>(std::max<std::int64_t>(1, maxBytes / pageSize))});
  sqlite3_wal_hook(db, &CheckpointPastBound, walBound.get());
}

SqliteDatabase::~SqliteDatabase() {
  sqlite3_close_v2(db);
}

void SqliteDatabase::Execute(const std::string& sql) {
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  if (rc != SQLITE_OK) {
    std::string message = fmt::format("SQLite error {}: {}", rc, error ? error : "");
    sqlite3_free(error);
    throw StorageError(rc & 0xFF, message);
  }
}

std::int64_t SqliteDatabase::QueryInt(const std::string& sql) {
  Statement statement(db, sql);
  return statement.Step() ? statement.Int(0) : 0;
}

int SqliteDatabase::Changes() const {
  return sqlite3_changes(db);
}

void SqliteDatabase::SetBusyTimeout(int milliseconds) {
  sqlite3_busy_timeout(db, milliseconds);
}

}  // namespace handhold::backend
