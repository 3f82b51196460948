// Logging set-up: the process-wide default logger that every part of the game writes to, on the
// console and, when asked, in a file. Call once at start-up, before anything logs.
#pragma once

#include <spdlog/common.h>

#include <string>

namespace engine {

// Every line carries its time and level: "[2026-12-23 04:09:04.123] [info] text".
inline constexpr const char* kLogPattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";

// Makes the default logger write to standard error and, when logFile is not empty, also to that
// file (appended), every line of `level` and above. Returns false when the file cannot be opened;
// the console keeps logging then.
bool SetupLogging(const std::string& logFile = "",
                  spdlog::level::level_enum level = spdlog::level::info);

}  // namespace engine
