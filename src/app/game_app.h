// GameApp: the handhold executable's life: start SDL, the renderer and the engine with the
// platform services, register the game's content, load the first scene, then run the frame loop
// (a window paced by the display, or headless ticks as fast as they go), taking the screenshots
// and writing the summary the command line asks for.
#pragma once

#include <SDL_events.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <optional>
#include "app_cli/command_line.h"
#include "engine/input/input_script.h"
#include "engine/input/play_area.h"
#include "engine/input/replay.h"

namespace engine {
class Engine;
class Renderer;
class AppPauseTracker;
}  // namespace engine

namespace handhold {

class GameApp {
 public:
  explicit GameApp(CommandLine options);
  ~GameApp();

  // Runs the game to the end; returns the process exit code.
  int Run();
  // The browser's run (browser_run_web.cpp): hands the frames to the browser's animation frames,
  // which start the game once its pictures are decoded, and returns at once. The app must live
  // on after main() returns.
  int RunInBrowser();
  // One animation frame of the browser's run (the page calls it).
  void BrowserFrame();

 private:
  bool Start();
  // False, after telling the player so, when SDL found no real display to open a window on.
  bool HasDisplay();
  void RunHeadless();
  void RunWindowed();
  // Handles window and input events; false once the player closed the window.
  bool PumpEvents();
  static bool IsFullscreenToggle(const SDL_Event& event);
  // Resizes the window as the input script asks, before the tick it names.
  void ApplyScriptedSizes();
  void SetWindowIcon();
  void DrawFrame();
  void TakeScreenshotsDue(bool drawn);
  bool TicksDone() const;
  // A script line could not be played (the input logged which); the run stops.
  bool ScriptFailed() const;
  std::filesystem::path CacheRoot() const;
  bool WriteSummary() const;
  // Reads --replay and takes its launch; false (logged) when it cannot be played.
  bool TakeReplay();
  // Writes --record's replay; false (logged) when it could not be written.
  bool WriteRecording() const;
  // False (each logged) when a screenshot asked for could not be written or was never reached.
  bool CheckScreenshotsTaken();

  CommandLine options_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Renderer> renderer_;
  std::unique_ptr<engine::AppPauseTracker> pauseTracker_;
  size_t nextScreenshot_ = 0;
  std::vector<engine::TimedWindowSize> scriptedSizes_;
  size_t nextScriptedSize_ = 0;
  bool sdlStarted_ = false;
  std::optional<engine::Replay> replay_;
  engine::PlayArea startArea_;
  int64_t startMilliseconds_ = 0;
  // When the app was made, for the start-up time the first frame reports.
  std::chrono::steady_clock::time_point created_ = std::chrono::steady_clock::now();
  // Where the start-up time went, step by step, for the same report.
  void NoteStartUpStep(const char* step);
  std::optional<std::chrono::steady_clock::time_point> lastStartUpStep_;
  std::string startUpSteps_;
  std::jthread contentWarmUp_;
  bool screenshotFailed_ = false;
  // The browser's run: whether it started, ran its first tick and showed its first frame, when
  // the last frame began (seconds), and the most ticks a frame may run.
  bool browserStarted_ = false;
  bool browserTicked_ = false;
  bool browserShown_ = false;
  double browserLast_ = 0;
  int browserTicksPerFrame_ = 1;
};

}  // namespace handhold
