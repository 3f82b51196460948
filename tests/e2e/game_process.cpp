#include "e2e/game_process.h"

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <random>

namespace handhold::testing {

namespace {
std::string Quote(const std::string& arg) {
  std::string out = "'";
  for (char c : arg) out += (c == '\'') ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}
}  // namespace

GameProcess::GameProcess() {
  std::random_device rd;
  dir_ = std::filesystem::temp_directory_path() / ("handhold-e2e-" + std::to_string(rd()));
  std::filesystem::create_directories(dir_);
}

GameProcess::~GameProcess() {
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

GameRun GameProcess::Run(const std::vector<std::string>& args) const {
  return RunCommand(Quote(HANDHOLD_GAME_BINARY), args);
}

GameRun GameProcess::RunWithoutDisplay(const std::vector<std::string>& args) const {
  return RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" +
                        Quote(dir_.string()) + " " + Quote(HANDHOLD_GAME_BINARY),
                    args);
}

GameRun GameProcess::RunCommand(std::string command, const std::vector<std::string>& args) const {
  for (const auto& a : args) command += " " + Quote(a);
  command += " 2>&1";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    run.output.append(buffer.data(), n);
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

GameRun GameProcess::RunHeadless(const std::vector<std::string>& args) const {
  return RunWithSummary("", true, args);
}

GameRun GameProcess::RunWindowed(const std::vector<std::string>& args) const {
  // A screen tall enough for a 1080 x 1920 window. The system's GL and D-Bus libraries keep
  // allocations past exit that the leak checker of the sanitizer build would count as ours.
  return RunWithSummary(
      "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy LSAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "
      "'-screen 0 1200x2000x24' ",
      false, args);
}

GameRun GameProcess::RunWithSummary(const std::string& launcher, bool headless,
                                    const std::vector<std::string>& args) const {
  const auto summary = dir_ / "summary.json";
  std::filesystem::remove(summary);
  std::vector<std::string> all = {"--data-dir", (dir_ / "data").string(), "--summary",
                                  summary.string()};
  if (headless) all.insert(all.begin(), "--headless");
  // A fresh install asks for privacy consent over the menus unless it knows it is outside the
  // EEA: runs that are not about consent say so, and the tests about it pass their own region.
  if (std::find(args.begin(), args.end(), "--region") == args.end()) {
    all.insert(all.end(), {"--region", "outside"});
  }
  all.insert(all.end(), args.begin(), args.end());
  GameRun run = RunCommand(launcher + Quote(HANDHOLD_GAME_BINARY), all);
  std::ifstream in(summary);
  if (in) run.summary = nlohmann::json::parse(in, nullptr, false);
  return run;
}

}  // namespace handhold::testing
