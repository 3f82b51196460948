// CapturedLog: collects what the default logger writes while it lives, so tests can check the
// log lines the game promises.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

namespace handhold::test {

class CapturedLog {
 public:
  CapturedLog() : sink(std::make_shared<Sink>()) {
    spdlog::default_logger()->sinks().push_back(sink);
  }
  ~CapturedLog() {
    auto& sinks = spdlog::default_logger()->sinks();
    std::erase(sinks, sink);
  }

  int Count(std::string_view text) const {
    int n = 0;
    for (const std::string& line : sink->lines) n += line.find(text) != std::string::npos;
    return n;
  }
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  const std::vector<std::string>& Lines() const { return sink->lines; }

 private:
  struct Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;
    void sink_it_(const spdlog::details::log_msg& msg) override {
      lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
  };
  std::shared_ptr<Sink> sink;
};

}  // namespace handhold::test
