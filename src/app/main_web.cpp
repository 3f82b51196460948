// handhold in the browser: the same command line as on desktops, read from the page's arguments
// (Module.arguments, which the page fills from its address's query), and a game that lives on
// after main() returns, since the browser drives its frames from then on.
#include <spdlog/common.h>

#include <cstdio>

#include "app/game_app.h"
#include "app_cli/command_line.h"
#include "engine/log/log_setup.h"

int main(int argc, char** argv) {
  handhold::CommandLine options = handhold::CommandLine::Parse(argc, argv);
  if (!options.Ok()) {
    std::fprintf(stderr, "%s\n", options.error.c_str());
    return options.ExitCode();
  }
  engine::SetupLogging(options.logFile.value_or(""), spdlog::level::from_str(options.logLevel));
  // Kept for the page's lifetime: its frames run after main() has returned.
  auto* app = new handhold::GameApp(std::move(options));
  return app->RunInBrowser();
}
