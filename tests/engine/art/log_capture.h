// Captures what the code logs through spdlog's default logger for the length of a test.
#pragma once

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

// The default logger must stay the same one while a capture lives, because the destructor looks it
// up again to remove the sink.
class LogCapture {
 public:
  // Only the latest 256 messages are kept; older ones drop out and Contains no longer finds them.
  LogCapture() : sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
    // Lines hold the level and the message, without a time.
    sink->set_pattern("%l %v");
    spdlog::default_logger()->sinks().push_back(sink);
  }
  ~LogCapture() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
  }
  std::vector<std::string> Lines() const { return sink->last_formatted(); }
  bool Contains(std::string_view text) const {
    const auto lines = Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }

 private:
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink;
};

}  // namespace engine::testing
