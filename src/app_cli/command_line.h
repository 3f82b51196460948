// CommandLine: the options of the handhold executable, parsed and checked. Parse never exits or
// prints; a bad argument gives an error message that names it and the fix, and exit code 2.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/clock.h"

namespace handhold {

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

// --screenshot TICK:FILE: write the frame shown after tick `tick` to a PNG at `file`.
struct ScreenshotRequest {
  int64_t tick = 0;
  std::string file;
  bool operator==(const ScreenshotRequest&) const = default;
};

struct CommandLine {
  bool help = false;
  bool version = false;
  bool fullscreen = false;
  std::optional<WindowSize> size;
  std::optional<std::string> dataDir;
  std::optional<std::string> backendUrl;  // nothing: the embedded backend
  std::optional<engine::TimePoint> now;   // the device clock's starting instant
  bool dev = false;                       // developer aids
  bool headless = false;
  std::optional<std::string> scene;
  std::optional<std::string> mode;        // "Infinite", "FixedHeight" or "Tutorial"
  std::optional<std::string> region;      // "eea", "outside" or "unknown"
  std::optional<std::string> advertFill;  // "ready", "none" or "fail"
  std::optional<int64_t> ticks;
  std::optional<std::string> inputFile;
  std::optional<std::string> summaryFile;
  std::optional<std::string> recordFile;       // the run's replay is written there at exit
  std::optional<std::string> replayFile;       // the replay played instead of the player's input
  std::vector<ScreenshotRequest> screenshots;  // in the order given
  std::optional<std::string> logFile;
  std::string logLevel = "info";  // trace, debug, info, warn or error

  // Empty when the arguments were good; otherwise the message to print on standard error.
  std::string error;

  bool Ok() const { return error.empty(); }
  // 0 when the arguments were good, 2 for unknown or malformed ones.
  int ExitCode() const { return Ok() ? 0 : 2; }

  // Reads argv[1..argc-1]; both "--opt value" and "--opt=value" are accepted. When an option is
  // given twice, the last one counts (--screenshot adds up instead). --help (or -h) anywhere wins
  // over every other argument, then --version.
  static CommandLine Parse(int argc, const char* const* argv);
  // The text --help prints: every option with a line of explanation.
  static std::string HelpText();
};

}  // namespace handhold
