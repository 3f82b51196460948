/*
 * Writes the server log as text or JSON lines. InstallLogFormat stores the chosen format and sets
 * up spdlog to match. PrintAnnouncement and LogRequest then read the stored format for each line,
 * so it should be installed before the first line that matters. In JSON, LogRequest composes a
 * request's fields itself and puts a mark in front, which tells the formatter to paste them into
 * the object rather than quote them as one message.
 */
#include "backend/server/request_log.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <random>

#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "backend/protocol/log_text.h"
#include "backend/server/http_router.h"

namespace handhold::backend {

namespace {

// Atomic because threads logging requests read it while another may install a format.
std::atomic<LogFormat> currentFormat{LogFormat::Text};

// Marks a message that already holds a request's JSON fields. Text from outside never starts a
// message, and it would be escaped by LogSafe if it did, so a request cannot forge one.
constexpr char kFieldsMark = '\x1f';

std::string JsonString(std::string_view text) {
  // Replace rather than throw on bytes that are not UTF-8, whoever logged them.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// 2026-03-04T10:00:00.123Z
std::string UtcTime(std::chrono::system_clock::time_point time) {
  // Split into whole seconds and a remainder, since gmtime_r knows no fractions: 1772618400123 ms
  // gives 1772618400 s and .123.
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900,
                     utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                     millis % 1000);
}

class JsonLogFormatter : public spdlog::formatter {
 public:
  // Opens the object with time and level, adds either ready fields or a quoted message, then
  // closes it. The level needs no escaping because it is one of spdlog's own names.
  void format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest) override {
    const auto level = spdlog::level::to_string_view(msg.level);
    const std::string_view payload(msg.payload.data(), msg.payload.size());
    fmt::format_to(std::back_inserter(dest), R"({{"time":"{}","level":"{}",)", UtcTime(msg.time),
                   std::string_view(level.data(), level.size()));
    if (!payload.empty() && payload.front() == kFieldsMark) {
      dest.append(payload.substr(1));
    } else {
      fmt::format_to(std::back_inserter(dest), R"("msg":{})", JsonString(payload));
    }
    dest.append(std::string_view("}\n"));
  }

  // spdlog clones the formatter for each sink; with no state to copy, a new one will do.
  std::unique_ptr<spdlog::formatter> clone() const override {
    return std::make_unique<JsonLogFormatter>();
  }
};

bool SaneRequestId(std::string_view id) {
  if (id.empty() || id.size() > 64) return false;
  for (const char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_' || c == '.' || c == ':';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<spdlog::formatter> MakeJsonLogFormatter() {
  return std::make_unique<JsonLogFormatter>();
}

void InstallLogFormat(LogFormat format) {
  currentFormat = format;
  if (format == LogFormat::Json) {
    spdlog::set_formatter(MakeJsonLogFormatter());
  } else {
    spdlog::set_pattern("%+");  // spdlog's own default
  }
}

LogFormat CurrentLogFormat() {
  return currentFormat;
}

void PrintAnnouncement(const std::string& text) {
  if (currentFormat == LogFormat::Json) {
    std::printf("{\"time\":\"%s\",\"level\":\"info\",\"msg\":%s}\n",
                UtcTime(std::chrono::system_clock::now()).c_str(), JsonString(text).c_str());
  } else {
    std::printf("%s\n", text.c_str());
  }
  std::fflush(stdout);
}

void LogRequest(const RequestLogEntry& entry, spdlog::level::level_enum level) {
  // Leaves before the escaping and path decoding below, so a disabled level costs next to nothing.
  if (!spdlog::should_log(level)) return;
  // Only the method, path and outcome: bodies hold custom ids and headers hold tickets.
  const std::string method = LogSafe(entry.method);
  const std::string path = LogSafe(DecodedPath(entry.target));
  const std::string address = LogSafe(entry.clientAddress);
  if (currentFormat == LogFormat::Json) {
    // The text starts with the mark and has no outer braces; the formatter drops the first and
    // supplies the second. Strings go through JsonString, while numbers stand bare.
    spdlog::log(level,
                "{}\"msg\":\"request\",\"method\":{},\"path\":{},\"status\":{},\"code\":{},"
                "\"ms\":{:.2f},\"from\":{},\"id\":{}",
                kFieldsMark, JsonString(method), JsonString(path), entry.status, entry.code,
                entry.millis, JsonString(address), JsonString(LogSafe(entry.requestId)));
    return;
  }
  spdlog::log(level, "{} {} {} code={} {:.2f}ms from {} id={}", method, path, entry.status,
              entry.code, entry.millis, address, LogSafe(entry.requestId));
}

std::string RequestIdFor(std::string_view incoming) {
  // An incoming id is kept only whole: one bad character or a 65th discards it instead of trimming
  // it.
  if (SaneRequestId(incoming)) return std::string(incoming);
  // A per-run prefix and a counter: unique within the run, cheap, and no lock.
  static const std::uint32_t run = std::random_device{}();
  // Both statics last for the run. With a prefix of 0x1a2b the first id is 00001a2b-0000000001.
  static std::atomic<std::uint64_t> counter{0};
  return fmt::format("{:08x}-{:010x}", run, ++counter);
}

}  // namespace handhold::backend
