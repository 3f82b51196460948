// handhold: the game. See `handhold --help` and README.md.
#include <spdlog/common.h>

#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/game_app.h"
#include "app_cli/command_line.h"
#include "build_info/build_version.h"
#include "engine/log/log_setup.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Every thread that allocates (the art workers, the backend's, the GL driver's many) would get a
  // malloc arena of its own, each keeping freed pages: two arenas hold the same for megabytes less.
  mallopt(M_ARENA_MAX, 2);
#endif
  handhold::CommandLine options = handhold::CommandLine::Parse(argc, argv);
  if (!options.Ok()) {
    std::fprintf(stderr, "%s\n", options.error.c_str());
    return options.ExitCode();
  }
  if (options.help) {
    std::fputs(handhold::CommandLine::HelpText().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("handhold %s\n", handhold::BuildVersion());
    return 0;
  }
  if (!engine::SetupLogging(options.logFile.value_or(""),
                            spdlog::level::from_str(options.logLevel))) {
    std::fprintf(stderr, "handhold: cannot open the log file %s; logging to the console only\n",
                 options.logFile->c_str());
  }
  handhold::GameApp app(std::move(options));
  return app.Run();
}
