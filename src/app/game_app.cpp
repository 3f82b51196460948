#include "app/game_app.h"

#include <algorithm>

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <thread>

#include <nlohmann/json.hpp>

#include "ads/ads_settings.h"
#include "content/scenes/content_registry.h"
#include "engine/core/engine.h"
#include "engine/core/simulation_id.h"
#include "engine/diagnostics/run_summary.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/replay.h"
#include "engine/input/sdl_event_pump.h"
#include "engine/platform/app_pause_tracker.h"
#include "engine/platform/device_clock.h"
#include "engine/platform/device_id.h"
#include "engine/platform/tick_clock.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/services/art_service.h"
#include "engine/services/platform_services.h"
#include "engine/text/number_format.h"
#include "engine/ui/ui_event_system.h"
#include "online/connection/backend_connection.h"

namespace handhold {

namespace {
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;
// How long a quitting game waits for the backend's answers to requests already sent.
constexpr std::chrono::milliseconds kBackendQuitWait{5000};
constexpr const char* kIconPicture = "app/handhold_icon";
}  // namespace

// SDL falls back to drivers that draw nowhere when it finds no display; a game started that way
// would play an invisible run until killed.
bool GameApp::HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver != "offscreen" && driver != "dummy") return true;
  std::fprintf(stderr,
               "handhold: no display found (the video driver is \"%s\"; is DISPLAY or "
               "WAYLAND_DISPLAY set?). Start the game on a desktop, or pass --headless to run "
               "without a window.\n",
               std::string(driver).c_str());
  return false;
}

GameApp::GameApp(CommandLine options) : options_(std::move(options)) {}

GameApp::~GameApp() {
  // Objects may hold textures and sounds: they go before the renderer and SDL.
  engine_.reset();
  renderer_.reset();
  if (sdlStarted_) SDL_Quit();
}

int GameApp::Run() {
  if (options_.replayFile && !TakeReplay()) return 1;
  if (!Start()) return 1;
  if (options_.headless) {
    RunHeadless();
  } else {
    RunWindowed();
  }
  // A score submitted on the last ticks still reaches its board (and the summary says so).
  BackendConnection::Of(*engine_).FinishInFlight(kBackendQuitWait);
  const bool shotsTaken = CheckScreenshotsTaken();
  const bool scriptPlayed = !ScriptFailed();
  // A screenshot that was asked for and not written fails the run just as a lost summary does,
  // and so does a script line that could not be played.
  const bool recorded = WriteRecording();
  return WriteSummary() && shotsTaken && scriptPlayed && recorded ? 0 : 1;
}

// A replay brings its own launch: the scene, the mode and the start instant it was recorded with,
// its screen unless --size names another, and its length unless --ticks cuts it.
bool GameApp::TakeReplay() {
  if (options_.inputFile) {
    spdlog::error("--replay and --input cannot be played together; choose one");
    return false;
  }
  engine::ReplayDecode decoded = engine::LoadReplay(*options_.replayFile);
  if (!decoded.replay) {
    spdlog::error("replay {} cannot be played ({}): {}", *options_.replayFile,
                  engine::ReplayErrorName(decoded.error), decoded.message);
    return false;
  }
  const engine::ReplayHeader& header = decoded.replay->header;
  if (header.simulationId != engine::kSimulationId) {
    spdlog::error("replay {} was recorded by simulation {}; this build runs {} and cannot play it",
                  *options_.replayFile, header.simulationId, engine::kSimulationId);
    return false;
  }
  options_.scene = header.scene.empty() ? std::nullopt : std::optional(header.scene);
  options_.mode = header.launchMode.empty() ? std::nullopt : std::optional(header.launchMode);
  options_.now = engine::TimePoint(std::chrono::milliseconds(header.startMilliseconds));
  options_.dev = header.developerAids;
  if (!options_.ticks) options_.ticks = static_cast<int64_t>(header.ticks);
  if (!options_.size) options_.size = WindowSize{header.screenWidth, header.screenHeight};
  replay_ = std::move(decoded.replay);
  return true;
}

bool GameApp::WriteRecording() const {
  if (!options_.recordFile) return true;
  const auto& input = engine_->System<engine::Input>();
  engine::Replay replay;
  engine::ReplayHeader& h = replay.header;
  h.simulationId = std::string(engine::kSimulationId);
  h.scene = options_.scene.value_or("");
  h.launchMode = options_.mode.value_or("");
  h.startMilliseconds = startMilliseconds_;
  const engine::ReplayRunInfo& run = input.Recorder().Run();
  h.mode = run.mode;
  h.runDate = run.runDate;
  h.seed = run.seed;
  h.mountainHeight = run.mountainHeight;
  h.screenWidth = startArea_.width;
  h.screenHeight = startArea_.height;
  h.developerAids = options_.dev;
  h.ticks = engine_->GetTime().TickCount();
  replay.events = input.Recorder().Events();
  std::string error;
  if (!engine::SaveReplay(replay, *options_.recordFile, &error)) {
    spdlog::error("the replay could not be written: {}", error);
    return false;
  }
  spdlog::info("replay of {} ticks ({} events) written to {}", h.ticks, replay.events.size(),
               *options_.recordFile);
  return true;
}

bool GameApp::CheckScreenshotsTaken() {
  const auto tick = static_cast<int64_t>(engine_->GetTime().TickCount());
  for (const auto& shot : options_.screenshots) {
    if (shot.file.empty()) continue;  // taken
    spdlog::error("screenshot of tick {} was not taken: the run ended at tick {}", shot.tick, tick);
    screenshotFailed_ = true;
  }
  return !screenshotFailed_;
}

bool GameApp::Start() {
  // The sound bank takes tens of milliseconds to synthesise: it is made while SDL, the window and
  // the renderer start, which is mostly waiting on the display and the driver.
  // With one core (a browser page, which has no threads to start) it is made here.
  if (std::thread::hardware_concurrency() > 1) {
    contentWarmUp_ = std::jthread([] { WarmUpContent(); });
  } else {
    WarmUpContent();
  }
  if (options_.headless) {
    // Headless runs must never open a window or a sound device, whatever the environment says.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  engine::SdlEventPump::ConfigureTouchHints();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    spdlog::error("SDL could not start: {}; check the display (or use --headless)", SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  if (!options_.headless && !HasDisplay()) return false;
  NoteStartUpStep("video");

  engine::RendererOptions ro;
  ro.headless = options_.headless;
  ro.fullscreen = options_.fullscreen;
  ro.width = options_.size ? options_.size->width : kDefaultWidth;
  ro.height = options_.size ? options_.size->height : kDefaultHeight;
  // A headless run that takes no screenshot draws nothing, so it starts no renderer: without one
  // no picture is rasterised or uploaded, which is most of what a replay (or a server checking a
  // climb) would spend. The frame's size still fits the camera and scales the touches.
  const bool draws = !options_.headless || !options_.screenshots.empty();
  if (draws) {
    renderer_ = engine::Renderer::Create(ro);
    if (!renderer_) return false;
  }
  NoteStartUpStep("renderer");
  const int width = renderer_ ? renderer_->Width() : ro.width;
  const int height = renderer_ ? renderer_->Height() : ro.height;

  // Numbers on screen follow the player's locale ("1,234.5" in English).
  engine::UseSystemNumberLocale();

  engine_ = std::make_unique<engine::Engine>();
  auto& services = engine_->System<engine::PlatformServices>();
  services.headless = options_.headless;
  services.developerAids = options_.dev;
  auto& ads = engine_->System<AdsSettings>();
  if (options_.region) ads.region = EeaRegionStatusNamed(*options_.region).value_or(ads.region);
  if (options_.advertFill) ads.fill = AdvertFillNamed(*options_.advertFill).value_or(ads.fill);
  // Headless runs are tests and tools: their clock is the start plus the ticks run, so a script
  // meets the same instant on the same tick wherever it runs.
  const engine::TimePoint start = options_.now.value_or(std::chrono::system_clock::now());
  if (options_.headless) {
    services.clock = std::make_shared<engine::TickClock>(
        start, [e = engine_.get()] { return e->GetTime().TickCount(); });
  } else {
    services.clock = std::make_shared<engine::DeviceClock>(options_.now);
  }
  services.dataDirectory = engine::DataDirectory::Resolve(
      options_.dataDir ? std::optional<std::filesystem::path>(*options_.dataDir) : std::nullopt);
  if (!services.dataDirectory) {
    spdlog::error("no data directory: set XDG_DATA_HOME or HOME, or pass --data-dir DIR");
    return false;
  }
  if (services.dataDirectory->Ensure()) {
    services.deviceId = engine::DeviceId::LoadOrCreate(*services.dataDirectory);
  }
  BackendClientConfig backend;
  backend.backendUrl = options_.backendUrl.value_or("");
  backend.dataDirectory = services.dataDirectory->Root();
  if (options_.now) {
    backend.now = std::chrono::time_point_cast<std::chrono::milliseconds>(*options_.now);
  }
  if (options_.headless && backend.backendUrl.empty()) {
    BackendConnection::Of(*engine_).ConnectInLockstep(
        backend, std::chrono::time_point_cast<std::chrono::milliseconds>(start));
  } else {
    BackendConnection::Of(*engine_).Connect(backend, options_.headless);
  }

  auto& render = engine_->System<engine::RenderSystem>();
  render.SetRenderer(renderer_.get());
  render.SetTargetSize(width, height);
  auto& art = engine::ArtService::Of(*engine_);
  const int pictures =
      art.Load(engine::ArtService::ContentDirectory() / "art", CacheRoot() / "art");
  if (pictures == 0) {
    spdlog::error("no pictures found in {}; set HANDHOLD_CONTENT_DIR to the game's content folder",
                  (engine::ArtService::ContentDirectory() / "art").string());
  }
  SetWindowIcon();
  auto& input = engine_->System<engine::Input>();
  input.SetScreenSize(width, height);
  startArea_ = input.Area();
  startMilliseconds_ =
      std::chrono::duration_cast<std::chrono::milliseconds>(start.time_since_epoch()).count();
  if (replay_) input.PlayReplay(replay_->events);
  if (options_.inputFile) {
    engine::InputScriptParse parsed = engine::LoadInputScript(*options_.inputFile);
    if (!parsed.Ok()) {
      for (const auto& e : parsed.errors)
        spdlog::error("input script {}: {}", *options_.inputFile, e);
      return false;
    }
    scriptedSizes_ = std::move(parsed.script.windowSizes);
    // Its interface lines are played by the event system, even in a scene with no canvas yet.
    if (!parsed.script.uiActions.empty()) engine_->System<engine::UiEventSystem>();
    input.PlayScript(std::move(parsed.script));
  }

  NoteStartUpStep("services");
  pauseTracker_ = std::make_unique<engine::AppPauseTracker>();
  pauseTracker_->SetListener([this](bool paused) { engine_->SetAppPaused(paused); });

  if (contentWarmUp_.joinable()) contentWarmUp_.join();
  LaunchOptions launch;
  launch.scene = options_.scene;
  launch.mode = options_.mode;
  std::string error;
  if (!StartContent(*engine_, launch, &error)) {
    spdlog::error("{}", error);
    return false;
  }
  NoteStartUpStep("content");
  auto& summary = engine_->System<engine::RunSummary>();
  summary.SetSection("ticks", [e = engine_.get()] { return e->GetTime().TickCount(); });
  summary.SetSection("scene", [e = engine_.get()] { return e->ActiveScene().Name(); });
  summary.SetSection("stateHash",
                     [e = engine_.get()] { return fmt::format("{:016x}", e->HashState()); });
  return true;
}

void GameApp::NoteStartUpStep(const char* step) {
  const auto now = std::chrono::steady_clock::now();
  const auto last = lastStartUpStep_.value_or(created_);
  lastStartUpStep_ = now;
  startUpSteps_ += fmt::format("{}{} {:.0f} ms", startUpSteps_.empty() ? "" : ", ", step,
                               std::chrono::duration<double, std::milli>(now - last).count());
}

bool GameApp::ScriptFailed() const {
  const auto* input = engine_->FindSystem<engine::Input>();
  return input != nullptr && input->ScriptFailure().has_value();
}

// --data-dir keeps everything in one folder (tests, a portable copy); otherwise caches go to the
// user's cache folder, where backup tools and cleaners expect them.
std::filesystem::path GameApp::CacheRoot() const {
  if (!options_.dataDir) {
    if (auto cache = engine::DataDirectory::DefaultCacheRoot()) return *cache;
  }
  return engine_->System<engine::PlatformServices>().dataDirectory->Root() / "cache";
}

bool GameApp::TicksDone() const {
  return options_.ticks && static_cast<int64_t>(engine_->GetTime().TickCount()) >= *options_.ticks;
}

void GameApp::RunHeadless() {
  // Without --ticks a headless run would never end: one simulated minute is the default.
  const int64_t ticks = options_.ticks.value_or(3600);
  TakeScreenshotsDue(false);
  while (static_cast<int64_t>(engine_->GetTime().TickCount()) < ticks && !ScriptFailed()) {
    ApplyScriptedSizes();
    PumpEvents();
    engine_->Tick();
    TakeScreenshotsDue(false);
  }
}

void GameApp::RunWindowed() {
  // The first frame shows the scene: the first tick, which loads it, runs before anything is
  // drawn, and real time counts from the end of it.
  if (!TicksDone()) {
    ApplyScriptedSizes();
    if (!PumpEvents()) return;
    engine_->Tick();
    NoteStartUpStep("first tick");
  }
  bool firstFrame = true;
  uint64_t last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const int ticksPerFrame = engine_->MaxTicksPerAdvance();
  TakeScreenshotsDue(false);
  // How steady the frames after the first came, for the debug log at the end.
  int frames = 0;
  int slowFrames = 0;
  double frameSeconds = 0;
  double longestFrame = 0;
  constexpr double kSlowFrame = 0.020;  // over a 60 Hz frame and then some: a visible hitch
  // At least one frame, so even a run of one tick shows it.
  while (firstFrame || (!TicksDone() && !ScriptFailed())) {
    ApplyScriptedSizes();
    if (!PumpEvents()) break;
    uint64_t now = SDL_GetPerformanceCounter();
    double elapsed = static_cast<double>(now - last) / frequency;
    last = now;
    if (!firstFrame) {
      ++frames;
      frameSeconds += elapsed;
      longestFrame = std::max(longestFrame, elapsed);
      if (elapsed > kSlowFrame) ++slowFrames;
    }
    if (options_.ticks) {
      // A slow frame runs several ticks; the last frame still stops on the tick --ticks names.
      const int64_t left = *options_.ticks - static_cast<int64_t>(engine_->GetTime().TickCount());
      engine_->SetMaxTicksPerAdvance(static_cast<int>(std::min<int64_t>(left, ticksPerFrame)));
    }
    if (!engine_->AppPaused() && !TicksDone()) engine_->AdvanceRealTime(elapsed);
    DrawFrame();
    TakeScreenshotsDue(true);
    renderer_->Present();
    if (firstFrame) {
      firstFrame = false;
      NoteStartUpStep("first frame");
      spdlog::debug("the first frame was presented {} ms after start ({})",
                    std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - created_)
                        .count(),
                    startUpSteps_);
    }
    if (engine_->AppPaused()) SDL_Delay(50);  // nothing moves: spare the battery
  }
  if (frames > 0) {
    spdlog::debug(
        "{} frames after the first: {:.1f} per second, {:.1f} % over 20 ms, the longest "
        "{:.1f} ms",
        frames, frames / frameSeconds, 100.0 * slowFrames / frames, 1000 * longestFrame);
  }
}

bool GameApp::PumpEvents() {
  auto& input = engine_->System<engine::Input>();
  // A scripted run replays its script alone; a stray mouse over the window must not join in.
  const bool feedInput = !options_.inputFile && !replay_;
  return engine::SdlEventPump::Pump(input, feedInput, [&](const SDL_Event& event) {
    if (renderer_ && IsFullscreenToggle(event)) {
      renderer_->SetFullscreen(!renderer_->Fullscreen());
      return engine::SdlEventPump::Use::Consumed;
    }
    if (renderer_ && event.type == SDL_WINDOWEVENT &&
        event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      engine_->System<engine::RenderSystem>().SetTargetSize(renderer_->Width(),
                                                            renderer_->Height());
      input.SetScreenSize(renderer_->Width(), renderer_->Height());
    }
    pauseTracker_->Handle(event);
    return engine::SdlEventPump::Use::PassToInput;
  });
}

// F11, as in browsers and most desktop games, and Alt+Enter, as in most games on every desktop.
bool GameApp::IsFullscreenToggle(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  return key == SDLK_F11 ||
         ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT) != 0);
}

void GameApp::ApplyScriptedSizes() {
  const uint64_t next = engine_->GetTime().TickCount() + 1;
  while (nextScriptedSize_ < scriptedSizes_.size() &&
         scriptedSizes_[nextScriptedSize_].tick <= next) {
    const engine::TimedWindowSize& size = scriptedSizes_[nextScriptedSize_++];
    spdlog::info("input script: window size {}x{} before tick {}", size.width, size.height, next);
    if (renderer_) {
      renderer_->Resize(size.width, size.height);
    } else {
      // No window to wait for: the frame is just a size.
      engine_->System<engine::RenderSystem>().SetTargetSize(size.width, size.height);
      engine_->System<engine::Input>().SetScreenSize(size.width, size.height);
    }
  }
}

void GameApp::SetWindowIcon() {
  if (!renderer_ || renderer_->Headless()) return;
  // A browser tab shows the page's own icon.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "emscripten") return;
  auto& art = engine::ArtService::Of(*engine_).Library();
  if (auto icon = art.Get(kIconPicture, engine::ArtSize{64, 64, engine::Fit::Inside})) {
    renderer_->SetIcon(*icon);
  } else {
    spdlog::warn("the window icon {} is missing from the game's pictures", kIconPicture);
  }
}

void GameApp::DrawFrame() {
  engine_->System<engine::RenderSystem>().Render(*renderer_);
}

void GameApp::TakeScreenshotsDue(bool drawn) {
  const auto tick = static_cast<int64_t>(engine_->GetTime().TickCount());
  auto& shots = options_.screenshots;
  bool frameReady = drawn;
  for (auto& shot : shots) {
    if (shot.tick > tick || shot.file.empty()) continue;
    if (!frameReady) {
      DrawFrame();
      frameReady = true;
    }
    if (renderer_->SaveScreenshot(shot.file)) {
      spdlog::info("screenshot of tick {} written to {}", tick, shot.file);
    } else {
      spdlog::error(
          "screenshot of tick {} could not be written to {}; check that its folder exists and is "
          "writable",
          tick, shot.file);
      screenshotFailed_ = true;
    }
    shot.file.clear();  // taken
  }
}

bool GameApp::WriteSummary() const {
  if (!options_.summaryFile) return true;
  nlohmann::json report = engine_->System<engine::RunSummary>().Collect();
  std::ofstream out(*options_.summaryFile, std::ios::trunc);
  // One section's odd bytes must not cost the whole report.
  out << report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  if (!out) {
    spdlog::error("the summary could not be written to {}", *options_.summaryFile);
    return false;
  }
  return true;
}

}  // namespace handhold
