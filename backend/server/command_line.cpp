/*
 * Turns the argument list into a ServerCommand or a message saying what is wrong with it. An
 * optional first word picks an operator command, then the loop checks the shape of the options and
 * only collects the settings. The configuration file is applied next, the collected settings over
 * it, and last the default database path if neither named one. The usage text and the parser both
 * draw on the ServerSetting entries, so names and help come from one place.
 */
#include "backend/server/command_line.h"

#include <charconv>
#include <map>

#include <fmt/format.h>

#include "backend/protocol/date_time.h"
#include "backend/protocol/log_text.h"
#include "backend/protocol/messages.h"
#include "backend/server/config_file.h"
#include "backend/server/database_location.h"
#include "backend/server/server_settings.h"

namespace handhold::backend {

namespace {

// Returns an empty string once the value is stored, otherwise the message. The caller passes only
// --day, --top or --player, so the last branch needs no test of its own.
std::string SetBoardArgument(ServerCommand& command, const std::string& arg,
                             const std::string& value) {
  if (arg == "--day") {
    // The suffix makes a full timestamp of the date, and PrintBoard later parses the same text, so
    // a day accepted here parses there too.
    if (!ParseIso8601(value + "T00:00:00Z")) {
      return fmt::format("--day wants a date such as 2026-03-04, not \"{}\"", LogSafe(value));
    }
    command.day = value;
  } else if (arg == "--top") {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars stops at the first character that is not part of the number, so the end must be
    // compared too: "12x" yields 12 but is refused. Empty and overflowing text set the error.
    if (error != std::errc() || end != value.data() + value.size() || number < 0 ||
        number > kMaxLeaderboardResults) {
      return "--top wants a number from 0 to 100";
    }
    command.top = number;
  } else {
    command.playerId = value;
  }
  return {};
}

}  // namespace

// Initialises ServerCommand::metricsHttp, so these values stand until a setting overwrites them;
// the listener stays off while metricsEnabled is false.
HttpServerOptions MetricsListenerOptions() {
  HttpServerOptions options;
  options.port = 9187;
  options.threads = 1;
  options.networkThreads = 1;
  options.maxConnections = 64;
  options.maxBodyBytes = 1024;
  options.logRequestsAtDebug = true;
  return options;
}

std::string ServerUsage() {
  std::string text =
      "usage: handhold-backend [options]            serve the game backend over HTTP\n"
      "       handhold-backend ban|unban|delete PLAYER_ID [options]\n"
      "       handhold-backend disable-requests|enable-requests [options]\n"
      "       handhold-backend board STATISTIC [--day YYYY-MM-DD] [--top N] [--player "
      "PLAYER_ID] [options]\n"
      "                                print a day's board (default today, UTC; top 10), "
      "read-only\n"
      "\n"
      "options:\n"
      "  --config FILE                 read settings from the TOML file FILE first; its keys are\n"
      "                                these options' names (listen = \"127.0.0.1:8787\"), and\n"
      "                                options given here win over it\n";
  for (const ServerSetting& setting : ServerSettings()) {
    const std::string left = fmt::format("--{} {}", setting.name, setting.placeholder);
    // Help starts in one column for every setting. A left part of 29 characters still leaves a
    // space before it; one of 30 would touch it, so from there on the help moves to a line of its
    // own.
    text += left.size() < 30 ? fmt::format("  {:<30}{}\n", left, setting.help)
                             : fmt::format("  {}\n  {:<30}{}\n", left, "", setting.help);
  }
  text +=
      "  --help, -h                    show this text\n"
      "  --version                     show the server's version\n"
      "\n"
      "The database defaults to $STATE_DIRECTORY/backend.sqlite3 under systemd "
      "(/var/lib/handhold),\n"
      "else $XDG_STATE_HOME/handhold/backend.sqlite3 or ~/.local/state/handhold/backend.sqlite3.\n"
      "The server prints the port it listens on. Operator commands change the database of a "
      "server, running or not; they refuse a database\n"
      "that does not exist. SIGTERM or SIGINT stops the server after the requests in progress are\n"
      "answered. Under systemd the server reports itself ready once it listens.\n";
  return text;
}

std::variant<ServerCommand, std::string> ParseServerCommandLine(
    const std::vector<std::string>& args) {
  static const std::map<std::string, ServerCommand::Kind> kCommands = {
      {"ban", ServerCommand::Kind::Ban},
      {"unban", ServerCommand::Kind::Unban},
      {"delete", ServerCommand::Kind::Delete},
      {"disable-requests", ServerCommand::Kind::DisableRequests},
      {"enable-requests", ServerCommand::Kind::EnableRequests},
      {"board", ServerCommand::Kind::Board},
  };
  ServerCommand command;
  std::size_t i = 0;
  if (!args.empty()) {
    // Only the first argument can name a command. Without a match the kind stays Serve and parsing
    // starts at index 0, where a stray word is refused as an unknown argument.
    auto it = kCommands.find(args[0]);
    if (it != kCommands.end()) {
      command.kind = it->second;
      i = 1;
      const bool needsPlayer = command.kind == ServerCommand::Kind::Ban ||
                               command.kind == ServerCommand::Kind::Unban ||
                               command.kind == ServerCommand::Kind::Delete;
      if (command.kind == ServerCommand::Kind::Board) {
        // A second argument with leading dashes is an option, so the statistic counts as missing
        // instead of the option being taken for its name.
        if (args.size() < 2 || args[1].starts_with("--")) {
          return "board needs a statistic: InfiniteClimb or TimedClimbFixed";
        }
        if (args[1] != "InfiniteClimb" && args[1] != "TimedClimbFixed") {
          return fmt::format("board wants InfiniteClimb or TimedClimbFixed, not \"{}\"",
                             LogSafe(args[1]));
        }
        command.statistic = args[1];
        i = 2;
      }
      if (needsPlayer) {
        if (args.size() < 2 || args[1].starts_with("--")) {
          return fmt::format("{} needs a player id", args[0]);
        }
        command.playerId = args[1];
        i = 2;
      }
    }
  }
  // The file is read first, whereever --config stands, so the command line wins over it.
  std::vector<std::pair<const ServerSetting*, std::string>> given;
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Returns before the configuration file is read, so a broken file or a missing database
    // location cannot keep the help from showing.
    if (arg == "--help" || arg == "-h") {
      command.kind = ServerCommand::Kind::Help;
      return command;
    }
    // The settings still apply, so --version can name the verifier the file or options give.
    if (arg == "--version") {
      command.kind = ServerCommand::Kind::Version;
      continue;
    }
    // The board report's own arguments belong to that command, not to the settings.
    if (command.kind == ServerCommand::Kind::Board &&
        (arg == "--day" || arg == "--top" || arg == "--player")) {
      if (i + 1 >= args.size()) return fmt::format("{} needs a value", arg);
      if (std::string problem = SetBoardArgument(command, arg, args[++i]); !problem.empty()) {
        return problem;
      }
      continue;
    }
    // Settings are looked up by their bare names, so the dashes are dropped first. A word without
    // them gives null and is refused just below.
    const ServerSetting* setting =
        arg.starts_with("--") ? FindServerSetting(std::string_view(arg).substr(2)) : nullptr;
    if (!setting && arg != "--config") return fmt::format("unknown argument \"{}\"", arg);
    if (i + 1 >= args.size()) return fmt::format("{} needs a value", arg);
    // The next argument is taken as the value whatever it looks like, even with leading dashes,
    // and the increment keeps the loop from reading it again as an option.
    const std::string& value = args[++i];
    if (setting) {
      given.emplace_back(setting, value);
    } else {
      // When --config is repeated, only the last file is read.
      command.configFile = value;
    }
  }
  if (!command.configFile.empty()) {
    if (std::string problem = LoadServerConfig(command.configFile, command); !problem.empty()) {
      return problem;
    }
  }
  // A list given on the command line replaces the file's.
  for (const auto& [setting, value] : given) {
    if (setting->reset) setting->reset(command);
  }
  for (const auto& [setting, value] : given) {
    // The problem text is expected to begin with the setting's name, so the dashes turn it into
    // the option as typed; the configuration file reports the same text without them.
    if (std::string problem = setting->apply(command, value); !problem.empty()) {
      return "--" + problem;
    }
  }
  // This must follow both the file and the options, since either may name the database. Showing
  // the version needs none, so it also works where none of the environment variables is set.
  if (!command.databaseGiven && command.kind != ServerCommand::Kind::Version) {
    auto path = DefaultDatabasePath();
    if (!path) {
      return "no default place for the database: neither STATE_DIRECTORY, XDG_STATE_HOME nor "
             "HOME is set; give --db FILE";
    }
    command.service.databasePath = *path;
  }
  return command;
}

}  // namespace handhold::backend
