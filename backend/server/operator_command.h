// Operator commands run against the database file directly, so they work whether or not a server
// is running on it; a running server picks the change up within its poll interval.
#pragma once

#include "backend/server/command_line.h"

namespace handhold::backend {

// Returns the process exit code: 0 done, 1 no such player or storage failure.
int RunOperatorCommand(const ServerCommand& command);

}  // namespace handhold::backend
