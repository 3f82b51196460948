// The read-only operator report of one day's board: the top rows and, when asked, one player's
// row, read straight from the database file. It never writes, creates or migrates anything, so it
// is safe beside a running server.
#pragma once

#include <cstdio>

#include "backend/server/command_line.h"

namespace handhold::backend {

// Prints the board to `out`; returns the exit code: 0 printed, 1 the database could not be read
// or the player has no such id.
int PrintBoard(const ServerCommand& command, std::FILE* out = stdout);

}  // namespace handhold::backend
