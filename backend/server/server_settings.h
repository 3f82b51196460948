// ServerSettings: every setting of handhold-backend, listed once. Each is a command-line option
// (--listen HOST:PORT) and a key of the configuration file (listen = "HOST:PORT") with the same
// name, the same checks and the same messages, so the two can never drift apart.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace handhold::backend {

struct ServerCommand;

struct ServerSetting {
  std::string_view name;         // without the leading "--"
  std::string_view placeholder;  // "HOST:PORT", "N", "FILE"
  std::string_view help;         // one line for the usage text
  bool number = false;           // an integer in the configuration file, else a string
  // Stores the value; returns the problem (naming the setting and what it wants), or "".
  std::function<std::string(ServerCommand&, const std::string&)> apply;
  // Set for a list (given again on the command line, or as ["a", "b"] in the file): empties it,
  // so the command line's list replaces the file's and apply adds one value.
  std::function<void(ServerCommand&)> reset = nullptr;
};

const std::vector<ServerSetting>& ServerSettings();
// The setting of that name, or nullptr.
const ServerSetting* FindServerSetting(std::string_view name);

}  // namespace handhold::backend
