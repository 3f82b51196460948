// Whether the database answers: a read of the players table on a fresh read-only connection, so
// a database file that was removed, replaced or damaged under a running server shows here even
// though the server's own connections still hold the old file open. Never writes or creates.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace handhold::backend {

// "" when the database answered within `deadline`, else what went wrong (SQLite's words, no
// path), also when a lock or a slow disk held the read past the deadline.
std::string ProbeDatabase(const std::string& path, std::chrono::milliseconds deadline);

}  // namespace handhold::backend
