/*
 * Collects log messages in a custom sink attached to the default logger for the object's lifetime.
 * Searches work on a snapshot copied under the sink's lock, so other threads can keep logging
 * while one runs.
 */
#include "engine/log/log_capture.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace engine {

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<LogRecord> Snapshot() {
    // mutex_ comes from base_sink, which already holds it when it calls sink_it_; that is why
    // sink_it_ takes no lock itself.
    std::lock_guard<std::mutex> lock(mutex_);
    return records_;
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    records_.clear();
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // The payload is a view that may not outlive this call, so its text is copied.
    records_.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
  }
  void flush_() override {}

 private:
  std::vector<LogRecord> records_;
};

LogCapture::LogCapture()
    : sink_(std::make_shared<Sink>()),
      logger_(spdlog::default_logger()),
      previousLevel_(logger_->level()) {
  logger_->sinks().push_back(sink_);
  logger_->set_level(spdlog::level::trace);
}

LogCapture::~LogCapture() {
  // Uses the logger kept at construction, even if the default logger has been replaced since.
  auto& sinks = logger_->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
  logger_->set_level(previousLevel_);
}

bool LogCapture::Contains(std::string_view text) const {
  return Count(text) > 0;
}

bool LogCapture::Contains(spdlog::level::level_enum level, std::string_view text) const {
  for (const LogRecord& r : sink_->Snapshot()) {
    if (r.level == level && r.text.find(text) != std::string::npos) return true;
  }
  return false;
}

int LogCapture::Count(std::string_view text) const {
  int n = 0;
  for (const LogRecord& r : sink_->Snapshot()) {
    if (r.text.find(text) != std::string::npos) ++n;
  }
  return n;
}

std::vector<std::string> LogCapture::Lines() const {
  std::vector<std::string> lines;
  // Snapshot returned a copy, so moving the text out leaves the sink's records whole.
  for (LogRecord& r : sink_->Snapshot()) lines.push_back(std::move(r.text));
  return lines;
}

std::vector<LogRecord> LogCapture::Records() const {
  return sink_->Snapshot();
}

void LogCapture::Clear() {
  sink_->Clear();
}

}  // namespace engine
