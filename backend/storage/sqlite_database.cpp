#include "backend/storage/sqlite_database.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
  int askFrames;
  std::function<void()> ask;
  int nextAsk = askFrames;
  int lastFrames = 0;
};

namespace {

// Runs after each commit on the committing connection: past the bound, a RESTART checkpoint
// copies the WAL into the database and makes the next commit write it from its start. It waits
// for readers (busy timeout) and holds off other writers, so it succeeds however fast commits
// come; if readers outlast the timeout it is tried again after the next commit. The file keeps
// its size (the size limit trims what one batch wrote past the bound): emptying it would give its
// blocks back to the disk only for the next commits to grow it again, which costs them time.
int CheckpointPastBound(void* context, sqlite3* db, const char* name, int frames) {
  auto& bound = *static_cast<WalBound*>(context);
  if (frames >= bound.maxFrames) {
    sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
  } else if (bound.ask) {
    // Once per stretch of askFrames: a checkpoint asked for after every commit would spend a
    // core copying a handful of pages and syncing the database each time.
    if (frames < bound.lastFrames) bound.nextAsk = bound.askFrames;  // the WAL restarted
    bound.lastFrames = frames;
    if (frames >= bound.nextAsk) {
      bound.nextAsk = frames + bound.askFrames;
      bound.ask();
    }
  }
  return SQLITE_OK;
}

}  // namespace

void SqliteDatabase::BoundWal(std::int64_t maxBytes, std::int64_t askBytes,
                              std::function<void()> ask) {
  const std::int64_t pageSize = std::max<std::int64_t>(512, QueryInt("PRAGMA page_size"));
  const auto frames = [&](std::int64_t bytes) {
    return static_cast<int>(std::max<std::int64_t>(1, bytes / pageSize));
  };
  walBound =
      std::make_unique<WalBound>(WalBound{frames(maxBytes), frames(askBytes), std::move(ask)});
  Execute(fmt::format("PRAGMA journal_size_limit = {}", std::max<std::int64_t>(0, maxBytes)));
  sqlite3_wal_hook(db, &CheckpointPastBound, walBound.get());
}

std::string SqliteDatabase::WalPath() const {
  const char* wal = sqlite3_filename_wal(sqlite3_db_filename(db, "main"));
  return wal ? wal : "";
}

void SyncWalFile(const std::string& walPath) {
  const int descriptor = ::open(walPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0 || ::fdatasync(descriptor) != 0) {
    const int error = errno;
    if (descriptor >= 0) ::close(descriptor);
    throw StorageError(SQLITE_IOERR,
                       fmt::format("cannot sync the WAL {}: {}", walPath, std::strerror(error)));
  }
  ::close(descriptor);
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
