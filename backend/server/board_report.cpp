/*
 * Turns a statistic's name and a day into the pair that keys a board, then prints a heading, the
 * top rows and, if asked, one player's standing, each from its own query on one read-only
 * connection. The report goes to the given stream and problems go to stderr with exit code 1. The
 * board is printed before the player is looked up, so an unknown player still leaves the board on
 * the output.
 */
#include "backend/server/board_report.h"

#include <chrono>

#include <fmt/format.h>

#include "backend/protocol/date_time.h"
#include "backend/protocol/log_text.h"
#include "backend/service/statistic_rules.h"
#include "backend/storage/sqlite_database.h"

namespace handhold::backend {

namespace {

// Larger values first; on a tie, whoever reached the value first (as the service ranks).
constexpr const char* kTopRows =
    "SELECT p.public_id, p.display_name, s.value FROM scores s JOIN players p ON p.id = "
    "s.player_id WHERE s.statistic = ?1 AND s.version = ?2 ORDER BY s.value DESC, s.seq ASC "
    "LIMIT ?3";
constexpr const char* kCount = "SELECT COUNT(*) FROM scores WHERE statistic = ?1 AND version = ?2";
// The subquery counts the rows ahead of the player by the same order as kTopRows, so both must
// change together. With values 50, 40 and 40, the later 40 has two rows ahead and is printed as
// position 3.
constexpr const char* kPlayerRow =
    "SELECT s.value, (SELECT COUNT(*) FROM scores b WHERE b.statistic = s.statistic AND "
    "b.version = s.version AND (b.value > s.value OR (b.value = s.value AND b.seq < s.seq))) "
    "FROM scores s JOIN players p ON p.id = s.player_id WHERE s.statistic = ?1 AND s.version = ?2 "
    "AND p.public_id = ?3";
constexpr const char* kPlayerExists = "SELECT COUNT(*) FROM players WHERE public_id = ?1";

// The quotes tell a player who is called (no name) from one without a name.
std::string Name(const std::optional<std::string>& name) {
  return name ? "\"" + LogSafe(*name, 64) + "\"" : "(no name)";
}

}  // namespace

int PrintBoard(const ServerCommand& command, std::FILE* out) {
  const auto statistic = StatisticFromName(command.statistic);
  if (!statistic) {
    std::fprintf(stderr, "handhold-backend: no statistic %s\n", LogSafe(command.statistic).c_str());
    return 1;
  }
  TimePoint day =
      std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
  // Text that does not parse leaves the current instant in place; ParseServerCommandLine has
  // already refused such a day with the same suffix added.
  if (!command.day.empty()) day = ParseIso8601(command.day + "T00:00:00Z").value_or(day);
  // A board's version is its UTC day number, so the time of day does not matter here.
  const int version = UtcDayNumber(day);
  const std::string date = FormatIso8601(day).substr(0, 10);
  try {
    SqliteDatabase db(command.service.databasePath, SqliteDatabase::ReadOnly{});
    db.SetBusyTimeout(command.service.busyTimeoutMillis);
    const int id = static_cast<int>(*statistic);
    Statement count = db.Prepare(kCount);
    count.Bind(1, id).Bind(2, version);
    const std::int64_t players = count.Step() ? count.Int(0) : 0;
    fmt::print(out, "{} {} (version {}): {} {}\n", command.statistic, date, version, players,
               players == 1 ? "player" : "players");
    Statement top = db.Prepare(kTopRows);
    // With --top 0 the LIMIT yields no rows and only the heading is printed.
    top.Bind(1, id).Bind(2, version).Bind(3, command.top);
    for (int position = 1; top.Step(); ++position) {
      fmt::print(out, "{:>4}  {:>8}  {}  {}\n", position, top.Int(2), top.Text(0),
                 Name(top.OptionalText(1)));
    }
    if (command.playerId.empty()) return 0;
    Statement exists = db.Prepare(kPlayerExists);
    exists.Bind(1, std::string_view(command.playerId));
    // An id that no player has is an error, while a known player without a score is a normal
    // answer with exit code 0; the row query alone could not tell them apart.
    if (!exists.Step() || exists.Int(0) == 0) {
      std::fprintf(stderr, "handhold-backend: no player has id %s\n",
                   LogSafe(command.playerId).c_str());
      return 1;
    }
    Statement row = db.Prepare(kPlayerRow);
    row.Bind(1, id).Bind(2, version).Bind(3, std::string_view(command.playerId));
    if (row.Step()) {
      // The query gives the number of rows ahead, so one is added to match the positions in the
      // list above.
      fmt::print(out, "player {}: position {}, value {}\n", LogSafe(command.playerId),
                 row.Int(1) + 1, row.Int(0));
    } else {
      fmt::print(out, "player {}: no value on this board\n", LogSafe(command.playerId));
    }
    return 0;
  } catch (const StorageError& error) {
    std::fprintf(stderr, "handhold-backend: %s\n", error.what());
    return 1;
  }
}

}  // namespace handhold::backend
