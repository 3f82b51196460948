// LogCapture: records what the default logger writes while it lives, so tests can check the log
// lines the game promises. It adds its sink to the default logger, lowers the logger's level to
// trace, and on destruction removes the sink and puts the level back.
#pragma once

#include <spdlog/common.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog {
class logger;
}

namespace engine {

struct LogRecord {
  spdlog::level::level_enum level;
  std::string text;  // the message as written by the caller, without time or level
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // True when some recorded message contains text.
  bool Contains(std::string_view text) const;
  // True when some message of exactly this level contains text.
  bool Contains(spdlog::level::level_enum level, std::string_view text) const;
  // How many recorded messages contain text.
  int Count(std::string_view text) const;
  // The recorded messages in order.
  std::vector<std::string> Lines() const;
  std::vector<LogRecord> Records() const;
  void Clear();

 private:
  class Sink;
  std::shared_ptr<Sink> sink_;
  std::shared_ptr<spdlog::logger> logger_;
  spdlog::level::level_enum previousLevel_;
};

}  // namespace engine
