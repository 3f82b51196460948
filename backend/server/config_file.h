// The configuration file of handhold-backend (--config FILE): TOML, one key per setting of
// ServerSettings with the option's name ("listen", "db", "requests-per-minute"), strings quoted
// and numbers bare. Options given on the command line win over the file.
#pragma once

#include <string>

namespace handhold::backend {

struct ServerCommand;

// Applies the file's settings to command. Returns "" or the problem, as "FILE:LINE: what is wrong"
// (unreadable file, TOML syntax, an unknown key, a value of the wrong kind or out of range).
std::string LoadServerConfig(const std::string& path, ServerCommand& command);
// The same for text already read (path only names it in messages).
std::string ApplyServerConfig(std::string_view text, const std::string& path,
                              ServerCommand& command);

}  // namespace handhold::backend
