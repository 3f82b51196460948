// handhold-verify: re-runs climbs from their replays for handhold-backend, which keeps a pool of
// these processes and talks to each over its standard input and output, a line of JSON each way
// per replay (verifier_protocol.h). The log goes to standard error.
#include <SDL.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "build_info/build_version.h"
#include "engine/core/simulation_id.h"
#include "verifier/verifier_protocol.h"

namespace {

constexpr const char* kHelp =
    "Usage: handhold-verify [--work-dir DIR] [--log-level LEVEL]\n"
    "       handhold-verify --version | --help\n"
    "\n"
    "Re-runs Handhold climbs from their replays for handhold-backend, which starts it. Reads one\n"
    "line of JSON per replay on standard input and answers each with one line on standard output.\n"
    "\n"
    "  --work-dir DIR     folder for the runs' data (default: a new folder in the temporary\n"
    "                     folder, removed at exit)\n"
    "  --log-level LEVEL  trace, debug, info, warn, error or off (default warn), on standard "
    "error\n";

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 2);
#endif
  std::filesystem::path work;
  std::string level = "warn";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("handhold-verify %s (simulation %s)\n", handhold::BuildVersion(),
                  std::string(engine::kSimulationId).c_str());
      return 0;
    }
    if (arg == "--work-dir" && i + 1 < argc) {
      work = argv[++i];
      continue;
    }
    if (arg == "--log-level" && i + 1 < argc) {
      level = argv[++i];
      continue;
    }
    std::fprintf(stderr, "handhold-verify: unknown or incomplete option %s; see --help\n",
                 arg.c_str());
    return 2;
  }
  // Standard output is the server's channel: every log line goes to standard error.
  auto logger = std::make_shared<spdlog::logger>("handhold-verify",
                                                 std::make_shared<spdlog::sinks::stderr_sink_mt>());
  logger->set_level(spdlog::level::from_str(level));
  spdlog::set_default_logger(logger);

  const bool ownWork = work.empty();
  std::error_code error;
  if (ownWork) {
    work = std::filesystem::temp_directory_path(error) /
           ("handhold-verify-" + std::to_string(::getpid()));
  }
  std::filesystem::create_directories(work, error);
  if (error) {
    std::fprintf(stderr, "handhold-verify: cannot make the work folder %s: %s\n", work.c_str(),
                 error.message().c_str());
    return 1;
  }
  // Headless: no window, no sound device, whatever the environment says.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "handhold-verify: SDL could not start: %s\n", SDL_GetError());
    return 1;
  }
  handhold::ReplayCheckOptions options;
  options.workDirectory = work;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::cout << handhold::AnswerRequestLine(line, options) << '\n' << std::flush;
  }
  SDL_Quit();
  if (ownWork) std::filesystem::remove_all(work, error);
  return 0;
}
