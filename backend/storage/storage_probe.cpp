/*
 * Opens a connection of its own, runs one query on `players` and returns the first failure as
 * text. The deadline is kept in three places: a busy timeout for locks, a progress handler for
 * running statements and a last look at the clock.
 */
#include "backend/storage/storage_probe.h"

#include <sqlite3.h>

#include <fmt/format.h>

namespace handhold::backend {

namespace {

using Steady = std::chrono::steady_clock;

// SQLite calls this every few hundred instructions; a non-zero answer interrupts the statement.
int PastDeadline(void* deadline) {
  return Steady::now() > *static_cast<const Steady::time_point*>(deadline) ? 1 : 0;
}

std::string Problem(sqlite3* db, int code) {
  return fmt::format("SQLite error {}: {}", code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

}  // namespace

std::string ProbeDatabase(const std::string& path, std::chrono::milliseconds deadline) {
  const Steady::time_point until = Steady::now() + deadline;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  std::string problem;
  if (rc != SQLITE_OK) {
    problem = Problem(db, rc);
  } else {
    // At least 1, since SQLite takes 0 or less as no waiting for locks at all.
    sqlite3_busy_timeout(db, static_cast<int>(std::max<std::int64_t>(1, deadline.count())));
    sqlite3_progress_handler(db, 100, PastDeadline, const_cast<Steady::time_point*>(&until));
    sqlite3_stmt* statement = nullptr;
    // MAX gives one row even for an empty table, so a database without players still passes.
    rc = sqlite3_prepare_v2(db, "SELECT MAX(id) FROM players", -1, &statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW) {
      problem = rc == SQLITE_INTERRUPT ? fmt::format("no answer within {} ms", deadline.count())
                                       : Problem(db, rc);
    } else if (Steady::now() > until) {
      problem = fmt::format("no answer within {} ms", deadline.count());
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return problem;
}

}  // namespace handhold::backend
