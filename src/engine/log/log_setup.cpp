#include "engine/log/log_setup.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

bool SetupLogging(const std::string& logFile, spdlog::level::level_enum level) {
  std::vector<spdlog::sink_ptr> sinks;
  sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  std::string fileError;
  if (!logFile.empty()) {
    // spdlog reports an unopenable file by throwing; keep it inside this function.
    try {
      sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(logFile, false));
    } catch (const spdlog::spdlog_ex& e) {
      fileError = e.what();
    }
  }
  auto logger = std::make_shared<spdlog::logger>("handhold", sinks.begin(), sinks.end());
  logger->set_pattern(kLogPattern);
  logger->set_level(level);
  // Flushed line by line: tools and tests read the --log file of a run that may be killed.
  logger->flush_on(std::min(level, spdlog::level::info));
  spdlog::set_default_logger(logger);
  if (!fileError.empty()) {
    spdlog::error(
        "Cannot write the log file {} ({}); logging to the console only. Check that its "
        "folder exists and is writable.",
        logFile, fileError);
    return false;
  }
  return true;
}

}  // namespace engine
