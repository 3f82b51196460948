// Runs the handhold executable headless in a fresh data directory, as a player's machine would,
// and reads back what it wrote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace handhold::testing {

struct GameRun {
  int exitCode = -1;
  std::string output;  // standard output and error together
  nlohmann::json summary;
};

class GameProcess {
 public:
  GameProcess();
  ~GameProcess();

  const std::filesystem::path& Dir() const { return dir_; }
  // Runs `handhold --headless --data-dir <dir>/data --summary <dir>/summary.json <args...>`, with
  // --region outside unless args name a region (so no consent dialog covers the menus).
  GameRun RunHeadless(const std::vector<std::string>& args) const;
  // The same with a window, on a virtual X display of its own (xvfb-run) and no sound device.
  // The window's ticks follow real time, so a run takes as long as it plays.
  GameRun RunWindowed(const std::vector<std::string>& args) const;
  // Runs the executable with exactly these arguments.
  GameRun Run(const std::vector<std::string>& args) const;
  // Runs it as on a machine without a display: no X11 or Wayland address, no driver chosen.
  GameRun RunWithoutDisplay(const std::vector<std::string>& args) const;

 private:
  GameRun RunCommand(std::string command, const std::vector<std::string>& args) const;

  GameRun RunWithSummary(const std::string& launcher, bool headless,
                         const std::vector<std::string>& args) const;

  std::filesystem::path dir_;
};

}  // namespace handhold::testing
