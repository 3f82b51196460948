// A thin RAII layer over one SQLite connection: prepared statements with bound parameters only
// (no SQL is ever built from outside text), and StorageError for anything SQLite refuses.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace handhold::backend {

// Thrown inside the storage layer and caught at the service's edge, where it becomes a code.
class StorageError : public std::runtime_error {
 public:
  StorageError(int sqliteCode, const std::string& message)
      : std::runtime_error(message), sqliteCode(sqliteCode) {}
  int sqliteCode;  // primary SQLite result code (SQLITE_BUSY, SQLITE_CONSTRAINT, ...)
  bool IsBusy() const;
  bool IsConstraint() const;
};

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement(Statement&& other) noexcept;

  // Parameters are 1-based, as in SQLite.
  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, const std::optional<std::string>& text);
  Statement& BindBlob(int index, const void* data, std::size_t size);
  // True while a row is ready; false once done. Throws on error.
  bool Step();
  // Runs to completion, for statements without rows.
  void Run();
  void Reset();

  std::int64_t Int(int column) const;
  std::string Text(int column) const;
  std::optional<std::string> OptionalText(int column) const;
  std::vector<std::uint8_t> Blob(int column) const;

 private:
  sqlite3* db = nullptr;
  sqlite3_stmt* statement = nullptr;
};

class SqliteDatabase {
 public:
  explicit SqliteDatabase(const std::string& path);
  // Opens an existing database for reading only: nothing is created, migrated or written.
  struct ReadOnly {};
  SqliteDatabase(const std::string& path, ReadOnly);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // For fixed SQL without parameters (schema, pragmas, transaction control).
  void Execute(const std::string& sql);
  Statement Prepare(std::string_view sql) { return Statement(db, sql); }
  std::int64_t QueryInt(const std::string& sql);
  int Changes() const;
  void SetBusyTimeout(int milliseconds);
  // Keeps the WAL near `maxBytes`: after a commit that leaves it larger, this connection empties
  // it with a blocking checkpoint. After a commit that leaves it past `askBytes`, `ask` runs
  // (on this connection's thread, so it must be quick): a checkpoint elsewhere keeps the WAL from
  // reaching the bound.
  void BoundWal(std::int64_t maxBytes, std::int64_t askBytes = 0,
                std::function<void()> ask = nullptr);
  // The file SQLite keeps this database's WAL in.
  std::string WalPath() const;

 private:
  SqliteDatabase(const std::string& path, int flags);

  sqlite3* db = nullptr;
  std::unique_ptr<struct WalBound> walBound;
};

[[noreturn]] void ThrowSqlite(sqlite3* db, int code);

// Flushes a WAL file to disk (fdatasync), from any thread: every commit written to it before is
// durable afterwards. Throws StorageError when the disk refuses.
void SyncWalFile(const std::string& walPath);

}  // namespace handhold::backend
