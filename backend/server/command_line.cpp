#include "backend/server/command_line.h"

#include <charconv>
#include <map>

#include <fmt/format.h>

#include "backend/protocol/date_time.h"
#include "backend/protocol/log_text.h"
#include "backend/protocol/messages.h"

namespace handhold::backend {

namespace {

bool ParseInt(const std::string& text, int low, int high, int& out) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return false;
  }
  out = value;
  return true;
}

bool ParseListen(const std::string& text, HttpServerOptions& http) {
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  http.host = text.substr(0, colon);
  if (http.host.size() > 2 && http.host.front() == '[' && http.host.back() == ']') {
    http.host = http.host.substr(1, http.host.size() - 2);
  }
  return ParseInt(text.substr(colon + 1), 0, 65535, http.port);
}

}  // namespace

std::string ServerUsage() {
  return "usage: handhold-backend [options]            serve the game backend over HTTP\n"
         "       handhold-backend ban|unban|delete PLAYER_ID [--db FILE]\n"
         "       handhold-backend disable-requests|enable-requests [--db FILE]\n"
         "       handhold-backend board STATISTIC [--day YYYY-MM-DD] [--top N] [--player "
         "PLAYER_ID] [--db FILE]\n"
         "                                print a day's board (default today, UTC; top 10), "
         "read-only\n"
         "\n"
         "options:\n"
         "  --listen HOST:PORT            address to serve on (default 127.0.0.1:8787; port 0\n"
         "                                picks a free one, printed at start)\n"
         "  --db FILE                     SQLite database (default handhold-backend.sqlite3)\n"
         "  --threads N                   worker threads for the service (default 64)\n"
         "  --network-threads N           threads that serve the connections (default 2)\n"
         "  --max-connections N           open connections at most; more get a 503 (default "
         "20000)\n"
         "  --max-body-bytes N            largest request body accepted (default 16384)\n"
         "  --requests-per-minute N       requests per account, 0 for none (default 120)\n"
         "  --updates-per-minute N        statistic updates per account, 0 for none (default 30)\n"
         "  --concurrent-per-account N    requests of one account at once, 0 for none (default 8)\n"
         "  --logins-per-minute N         logins per account, 0 for none (default 10)\n"
         "  --address-requests-per-minute N  requests per client address, 0 for none (default "
         "2400)\n"
         "  --address-concurrent N        requests of one address at once, 0 for none (default "
         "64)\n"
         "  --address-logins-per-minute N logins per client address, 0 for none (default 60)\n"
         "  --log-level LEVEL             trace, debug, info, warn, error or off (default info)\n"
         "  --help, -h                    show this text\n"
         "  --version                     show the server's version\n"
         "\n"
         "SIGTERM or SIGINT stops the server after the requests in progress are answered.\n";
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
  static const std::map<std::string, int ServiceOptions::*> kLimits = {
      {"--requests-per-minute", &ServiceOptions::maxRequestsPerWindow},
      {"--updates-per-minute", &ServiceOptions::maxStatisticUpdatesPerWindow},
      {"--concurrent-per-account", &ServiceOptions::maxConcurrentRequestsPerAccount},
      {"--logins-per-minute", &ServiceOptions::maxLoginsPerAccountPerWindow},
      {"--address-requests-per-minute", &ServiceOptions::maxRequestsPerAddressPerWindow},
      {"--address-concurrent", &ServiceOptions::maxConcurrentRequestsPerAddress},
      {"--address-logins-per-minute", &ServiceOptions::maxLoginsPerAddressPerWindow},
  };
  ServerCommand command;
  std::size_t i = 0;
  if (!args.empty()) {
    auto it = kCommands.find(args[0]);
    if (it != kCommands.end()) {
      command.kind = it->second;
      i = 1;
      const bool needsPlayer = command.kind == ServerCommand::Kind::Ban ||
                               command.kind == ServerCommand::Kind::Unban ||
                               command.kind == ServerCommand::Kind::Delete;
      if (command.kind == ServerCommand::Kind::Board) {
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
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      command.kind = ServerCommand::Kind::Help;
      return command;
    }
    if (arg == "--version") {
      command.kind = ServerCommand::Kind::Version;
      return command;
    }
    const bool hasValue = i + 1 < args.size();
    const std::string value = hasValue ? args[i + 1] : "";
    auto needValue = [&]() -> std::optional<std::string> {
      if (!hasValue) return fmt::format("{} needs a value", arg);
      ++i;
      return std::nullopt;
    };
    int number = 0;
    if (arg == "--db") {
      if (auto error = needValue()) return *error;
      command.service.databasePath = value;
    } else if (command.kind == ServerCommand::Kind::Board && arg == "--day") {
      if (auto error = needValue()) return *error;
      if (!ParseIso8601(value + "T00:00:00Z")) {
        return fmt::format("--day wants a date such as 2026-03-04, not \"{}\"", LogSafe(value));
      }
      command.day = value;
    } else if (command.kind == ServerCommand::Kind::Board && arg == "--top") {
      if (auto error = needValue()) return *error;
      if (!ParseInt(value, 0, kMaxLeaderboardResults, number)) {
        return "--top wants a number from 0 to 100";
      }
      command.top = number;
    } else if (command.kind == ServerCommand::Kind::Board && arg == "--player") {
      if (auto error = needValue()) return *error;
      command.playerId = value;
    } else if (arg == "--listen") {
      if (auto error = needValue()) return *error;
      if (!ParseListen(value, command.http)) {
        return fmt::format("--listen wants HOST:PORT, not \"{}\"", value);
      }
    } else if (arg == "--threads") {
      if (auto error = needValue()) return *error;
      if (!ParseInt(value, 1, 4096, number)) return "--threads wants a number from 1 to 4096";
      command.http.threads = number;
    } else if (arg == "--network-threads") {
      if (auto error = needValue()) return *error;
      if (!ParseInt(value, 1, 256, number)) return "--network-threads wants a number from 1 to 256";
      command.http.networkThreads = number;
    } else if (arg == "--max-connections") {
      if (auto error = needValue()) return *error;
      if (!ParseInt(value, 1, 1'000'000, number)) {
        return "--max-connections wants a number from 1 to 1000000";
      }
      command.http.maxConnections = number;
    } else if (arg == "--max-body-bytes") {
      if (auto error = needValue()) return *error;
      if (!ParseInt(value, 256, 1 << 24, number)) return "--max-body-bytes wants 256 to 16777216";
      command.http.maxBodyBytes = static_cast<std::size_t>(number);
    } else if (auto limit = kLimits.find(arg); limit != kLimits.end()) {
      if (auto error = needValue()) return *error;
      if (!ParseInt(value, 0, 1'000'000'000, number)) return fmt::format("{} wants a number", arg);
      command.service.*(limit->second) = number;
    } else if (arg == "--log-level") {
      if (auto error = needValue()) return *error;
      static const char* kLevels[] = {"trace", "debug", "info", "warn", "error", "off"};
      if (std::find(std::begin(kLevels), std::end(kLevels), value) == std::end(kLevels)) {
        return fmt::format("unknown log level \"{}\"", value);
      }
      command.logLevel = value;
    } else {
      return fmt::format("unknown argument \"{}\"", arg);
    }
  }
  return command;
}

}  // namespace handhold::backend
