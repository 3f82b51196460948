// Where handhold-backend keeps its database when none is named, and the checks made before it is
// opened: a server must find the folder, an operator command the database itself.
#pragma once

#include <optional>
#include <string>

namespace handhold::backend {

struct ServerCommand;

// $STATE_DIRECTORY/backend.sqlite3 (the folder systemd made for the service's StateDirectory,
// /var/lib/handhold), else $XDG_STATE_HOME/handhold/backend.sqlite3, else
// ~/.local/state/handhold/backend.sqlite3; nothing when none of them is set.
std::optional<std::string> DefaultDatabasePath();

// "" when the command can open its database, else the message for the operator. Serving needs the
// database's folder (the default one is created, private to the user); an operator command needs
// the database to exist, so a mistyped path never makes a fresh empty one.
std::string CheckDatabaseLocation(const ServerCommand& command);

}  // namespace handhold::backend
