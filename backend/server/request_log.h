// The server's log: one line per request with its request id, as text or as JSON lines
// (--log-format json, where every other line of the log is a JSON object too, so a log shipper
// reads the whole stream). Everything from outside is made log-safe first; JSON escaping comes
// on top of that.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include <spdlog/formatter.h>

namespace handhold::backend {

enum class LogFormat { Text, Json };

struct RequestLogEntry {
  std::string_view method;
  std::string_view target;  // as sent; the log shows the decoded path without the query
  int status = 0;
  int code = 0;
  double millis = 0;
  std::string_view clientAddress;
  std::string_view requestId;
};

// Sets how the default logger writes every line from now on (its sinks keep their own formats
// until then).
void InstallLogFormat(LogFormat format);
LogFormat CurrentLogFormat();
// The formatter of the JSON lines: {"time", "level", "msg"}, or the request's fields.
std::unique_ptr<spdlog::formatter> MakeJsonLogFormatter();

// Writes a line the server always prints on stdout (the address it listens on, which scripts and
// tests read whatever the log level): as it is, or as a JSON log line in the JSON format.
void PrintAnnouncement(const std::string& text);

// One line for a finished request, at `level` (info for the API, debug for metrics scrapes).
void LogRequest(const RequestLogEntry& entry, spdlog::level::level_enum level);

// The request id to use: the client's X-Request-Id when it is 1 to 64 letters, digits and
// "-_.:", else a new one, unique within this server's run and unlikely to repeat across runs.
std::string RequestIdFor(std::string_view incoming);

}  // namespace handhold::backend
