// The browser's frame loop: the page calls BrowserFrame on each animation frame
// (requestAnimationFrame, through emscripten's main loop), and each frame runs the ticks real time
// calls for, capped, then draws once, as RunWindowed does on desktops. Nothing ticks until the
// browser has decoded the pictures the game added, which could not be drawn before.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/game_app.h"
#include "engine/art/browser_pictures.h"
#include "engine/art/svg_rasterizer.h"
#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "engine/services/art_service.h"

namespace handhold {

namespace {
void OnAnimationFrame(void* app) {
  static_cast<GameApp*>(app)->BrowserFrame();
}
double NowSeconds() {
  return emscripten_get_now() / 1000.0;
}
}  // namespace

// Has the browser decode every picture of the content folder, which takes a moment and happens
// in the background, so that the start (which already draws some) finds them ready.
void PreparePictures(const std::filesystem::path& directory) {
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(directory, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().extension() != ".svg") continue;
    std::ifstream in(it->path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::SvgRasterizer::Prepare(text);
  }
}

int GameApp::RunInBrowser() {
  if (!options_.size) {
    // The window is the canvas, as large as the page lays it out.
    double width = 0, height = 0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    if (width >= 1 && height >= 1) {
      options_.size = WindowSize{static_cast<int>(width), static_cast<int>(height)};
    }
  }
  PreparePictures(engine::ArtService::ContentDirectory() / "art");
  emscripten_set_main_loop_arg(OnAnimationFrame, this, 0, false);
  return 0;
}

void GameApp::BrowserFrame() {
  if (engine::PendingBrowserPictures() > 0) return;
  if (!browserStarted_) {
    browserStarted_ = true;
    if (!Start()) {
      emscripten_cancel_main_loop();
      spdlog::error("the game could not start");
    }
    return;  // the pictures the start added are decoded before the first tick
  }
  if (!browserTicked_) {
    // As in a window: the first tick loads the scene before anything is drawn.
    browserTicked_ = true;
    ApplyScriptedSizes();
    PumpEvents();
    engine_->Tick();
    browserLast_ = NowSeconds();
    browserTicksPerFrame_ = engine_->MaxTicksPerAdvance();
    return;
  }
  ApplyScriptedSizes();
  PumpEvents();
  const double now = NowSeconds();
  const double elapsed = now - browserLast_;
  browserLast_ = now;
  if (options_.ticks) {
    const int64_t left = *options_.ticks - static_cast<int64_t>(engine_->GetTime().TickCount());
    engine_->SetMaxTicksPerAdvance(
        static_cast<int>(std::clamp<int64_t>(left, 1, browserTicksPerFrame_)));
  }
  if (!engine_->AppPaused() && !TicksDone()) engine_->AdvanceRealTime(elapsed);
  DrawFrame();
  TakeScreenshotsDue(true);
  renderer_->Present();
  if (!browserShown_) {
    browserShown_ = true;
    spdlog::info("the first frame was presented {} ms after start",
                 std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now() - created_)
                     .count());
  }
  if (TicksDone() || ScriptFailed()) {
    emscripten_cancel_main_loop();
    WriteSummary();
    spdlog::info("the run ended at tick {}", engine_->GetTime().TickCount());
  }
}

}  // namespace handhold
