/*
 * Holds the table of server settings and the checks behind them. Each entry pairs a name and help
 * text with a function that parses a string, checks its range and stores the result in a
 * ServerCommand. A caller looks an entry up by name and runs its apply function, which returns an
 * empty string on success or a message to show the user. The table is built on first use and stays
 * unchanged afterwards.
 */
#include "backend/server/server_settings.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "backend/server/command_line.h"
#include "backend/server/cors_policy.h"

namespace handhold::backend {

namespace {

// Takes a whole decimal number from low to high and writes out only on success, so a refused value
// leaves the old setting in place. from_chars accepts no leading space or plus sign, and reports a
// number too big for int as an error.
bool ParseInt(const std::string& text, int low, int high, int& out) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text: "80x" parses as 80 but stops at the x. It also means an
  // empty string fails, as there are no digits to read.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    return false;
  }
  out = value;
  return true;
}

// Splits at the last colon, because an IPv6 host has colons of its own: "[::1]:8787" gives "[::1]"
// and 8787, and the brackets then come off to leave "::1". An empty host, as in ":8787", is
// refused.
bool ParseListen(const std::string& text, HttpServerOptions& http) {
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string host = text.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  // The port is parsed before the host is stored, so a bad port changes neither field.
  if (!ParseInt(text.substr(colon + 1), 0, 65535, http.port)) return false;
  http.host = host;
  return true;
}

// A per-minute or at-once limit of the service, 0 switching it off.
ServerSetting Limit(std::string_view name, std::string_view help, int ServiceOptions::*field) {
  // The lambda outlives this call, so it copies name and field instead of referring to them. The
  // copy of name is still only a view, so callers must pass text that lasts as long as the table,
  // such as a literal. The field pointer lets one function serve every limit.
  return {
      name, "N", help, true, [name, field](ServerCommand& c, const std::string& v) -> std::string {
        int number = 0;
        if (!ParseInt(v, 0, 1'000'000'000, number)) {
          return fmt::format("{} wants a whole number from 0 to 1000000000, not \"{}\"", name, v);
        }
        c.service.*field = number;
        return {};
      }};
}

// The order here is the order ServerSettings hands out. The flag after the help text says whether
// the configuration file writes the value as an integer; apply receives a string either way.
std::vector<ServerSetting> MakeSettings() {
  return {
      {"listen", "HOST:PORT", "address to serve on (default 127.0.0.1:8787; port 0: any free one)",
       false,
       [](ServerCommand& c, const std::string& v) -> std::string {
         if (!ParseListen(v, c.http)) {
           return fmt::format("listen wants HOST:PORT with a port from 0 to 65535, not \"{}\"", v);
         }
         return {};
       }},
      {"metrics-listen", "HOST:PORT",
       "serve Prometheus metrics at /metrics on this address of its own (default off)", false,
       [](ServerCommand& c, const std::string& v) -> std::string {
         // An empty value switches metrics off, which lets a later source undo an address given by
         // an earlier one.
         if (v.empty()) {
           c.metricsEnabled = false;
           return {};
         }
         if (!ParseListen(v, c.metricsHttp)) {
           return fmt::format(
               "metrics-listen wants HOST:PORT with a port from 0 to 65535, not \"{}\"", v);
         }
         // Set only once the address has parsed, so a refused address cannot turn metrics on.
         c.metricsEnabled = true;
         return {};
       }},
      {"cors-origin", "ORIGIN",
       "a web page's origin allowed to call the API (repeatable; default none)", false,
       [](ServerCommand& c, const std::string& v) -> std::string {
         // The normalised form is what gets stored, and an empty result is the sign of an origin
         // that was refused.
         const std::string origin = CorsPolicy::NormalisedOrigin(v);
         if (origin.empty()) {
           return fmt::format(
               "cors-origin wants an origin such as https://play.example.org or "
               "http://192.168.1.20:8787 (no path, no \"*\"), not \"{}\"",
               v);
         }
         // Adds to the list where other settings overwrite. The second function empties it, and
         // has to run before the first value of a source that replaces the list, not before each
         // value.
         c.http.corsOrigins.push_back(origin);
         return {};
       },
       [](ServerCommand& c) { c.http.corsOrigins.clear(); }},
      {"web-root", "DIR", "serve the built web folder DIR beside the API (default none)", false,
       [](ServerCommand& c, const std::string& v) -> std::string {
         c.http.webRoot = v;  // "" serves none; a folder is checked when the server starts
         return {};
       }},
      {"db", "FILE", "SQLite database (default: see below)", false,
       [](ServerCommand& c, const std::string& v) -> std::string {
         if (v.empty()) return "db wants a file name";
         c.service.databasePath = v;
         // Records that the file was named explicitly, which the path alone could not show if it
         // equalled a default.
         c.databaseGiven = true;
         return {};
       }},
      {"threads", "N", "worker threads for the service (default 64)", true,
       [](ServerCommand& c, const std::string& v) -> std::string {
         // Parsing straight into the option is fine here, since ParseInt leaves it alone on
         // failure.
         if (!ParseInt(v, 1, 4096, c.http.threads)) {
           return fmt::format("threads wants a number from 1 to 4096, not \"{}\"", v);
         }
         return {};
       }},
      {"network-threads", "N", "threads that serve the connections (default 2)", true,
       [](ServerCommand& c, const std::string& v) -> std::string {
         if (!ParseInt(v, 1, 256, c.http.networkThreads)) {
           return fmt::format("network-threads wants a number from 1 to 256, not \"{}\"", v);
         }
         return {};
       }},
      {"max-connections", "N", "open connections at most; more get a 503 (default 20000)", true,
       [](ServerCommand& c, const std::string& v) -> std::string {
         if (!ParseInt(v, 1, 1'000'000, c.http.maxConnections)) {
           return fmt::format("max-connections wants a number from 1 to 1000000, not \"{}\"", v);
         }
         return {};
       }},
      {"max-body-bytes", "N",
       "largest request body accepted (default 393216: a score's replay is up to 256 KiB, as "
       "base64)",
       true,
       [](ServerCommand& c, const std::string& v) -> std::string {
         // Goes through a local because the option is a size_t and ParseInt writes an int. The
         // upper bound 1 << 24 is the 16777216 of the message, and the cast cannot meet a negative
         // number as the lower bound is 256.
         int number = 0;
         if (!ParseInt(v, 256, 1 << 24, number)) {
           return fmt::format("max-body-bytes wants 256 to 16777216, not \"{}\"", v);
         }
         c.http.maxBodyBytes = static_cast<std::size_t>(number);
         return {};
       }},
      {"verifier", "FILE",
       "handhold-verify, which replays every score before it is ranked (default: none, scores "
       "are ranked as sent)",
       false,
       [](ServerCommand& c, const std::string& v) -> std::string {
         // Stored as given, with no check here that the file exists or can run.
         c.verifier.executable = v;
         return {};
       }},
      {"verify-workers", "N",
       "verifier processes, each checking one climb at a time (default: one "
       "per core)",
       true,
       [](ServerCommand& c, const std::string& v) -> std::string {
         if (!ParseInt(v, 1, 1024, c.verifier.workers)) {
           return fmt::format("verify-workers wants a number from 1 to 1024, not \"{}\"", v);
         }
         return {};
       }},
      {"verify-queue", "N",
       "climbs waiting for a verifier; more are refused with VerifierBusy "
       "(default: four per worker)",
       true,
       [](ServerCommand& c, const std::string& v) -> std::string {
         if (!ParseInt(v, 1, 1'000'000, c.verifier.queue)) {
           return fmt::format("verify-queue wants a number from 1 to 1000000, not \"{}\"", v);
         }
         return {};
       }},
      {"verify-timeout", "SECONDS",
       "longest check of one climb before its verifier is restarted "
       "(default 30)",
       true,
       [](ServerCommand& c, const std::string& v) -> std::string {
         // Parsed as a plain count first, then turned into a chrono duration so the unit travels
         // with the value.
         int seconds = 0;
         if (!ParseInt(v, 1, 3600, seconds)) {
           return fmt::format("verify-timeout wants 1 to 3600 seconds, not \"{}\"", v);
         }
         c.verifier.timeout = std::chrono::seconds(seconds);
         return {};
       }},
      Limit("requests-per-minute", "requests per account, 0 for none (default 120)",
            &ServiceOptions::maxRequestsPerWindow),
      Limit("updates-per-minute", "statistic updates per account, 0 for none (default 30)",
            &ServiceOptions::maxStatisticUpdatesPerWindow),
      Limit("concurrent-per-account", "requests of one account at once, 0 for none (default 8)",
            &ServiceOptions::maxConcurrentRequestsPerAccount),
      Limit("logins-per-minute", "logins per account, 0 for none (default 10)",
            &ServiceOptions::maxLoginsPerAccountPerWindow),
      Limit("address-requests-per-minute", "requests per client address, 0 for none (default 2400)",
            &ServiceOptions::maxRequestsPerAddressPerWindow),
      Limit("address-concurrent", "requests of one address at once, 0 for none (default 64)",
            &ServiceOptions::maxConcurrentRequestsPerAddress),
      Limit("address-logins-per-minute", "logins per client address, 0 for none (default 60)",
            &ServiceOptions::maxLoginsPerAddressPerWindow),
      {"log-level", "LEVEL", "trace, debug, info, warn, error or off (default info)", false,
       [](ServerCommand& c, const std::string& v) -> std::string {
         static const char* kLevels[] = {"trace", "debug", "info", "warn", "error", "off"};
         // Compares whole strings, case included: "info" passes while "Info" and "warning" are
         // refused.
         if (std::find(std::begin(kLevels), std::end(kLevels), v) == std::end(kLevels)) {
           return fmt::format("log-level wants trace, debug, info, warn, error or off, not \"{}\"",
                              v);
         }
         c.logLevel = v;
         return {};
       }},
      {"log-format", "text|json", "log lines as text, or as JSON objects one a line (default text)",
       false,
       [](ServerCommand& c, const std::string& v) -> std::string {
         if (v != "text" && v != "json") {
           return fmt::format("log-format wants text or json, not \"{}\"", v);
         }
         // Only two values get past the check above, so whatever is not "json" is "text".
         c.logFormat = v == "json" ? LogFormat::Json : LogFormat::Text;
         return {};
       }},
      {"clock-start", "ISO-8601",
       "start the service's clock at this UTC instant and let it run on, for tests and "
       "demonstrations (default: the system clock)",
       false,
       [](ServerCommand& c, const std::string& v) -> std::string {
         // An empty optional means the text did not parse. The stored start stays optional too, so
         // an unset clock can be told from a set one.
         const std::optional<TimePoint> start = ParseIso8601(v);
         if (!start) {
           return fmt::format(
               "clock-start wants a UTC date and time such as 2026-12-23T10:00:00Z, not \"{}\"", v);
         }
         c.clockStart = start;
         return {};
       }},
  };
}

}  // namespace

// A function-local static is built once, even if several threads call first together. As the
// vector is never changed afterwards, pointers and references into it stay valid until the program
// ends.
const std::vector<ServerSetting>& ServerSettings() {
  static const std::vector<ServerSetting> settings = MakeSettings();
  return settings;
}

// Matches the exact name without dashes, so a caller strips "--" from an option first. The pointer
// belongs to the table and must not be deleted.
const ServerSetting* FindServerSetting(std::string_view name) {
  for (const ServerSetting& setting : ServerSettings()) {
    if (setting.name == name) return &setting;
  }
  return nullptr;
}

}  // namespace handhold::backend
