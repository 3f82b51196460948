// What the menus cost, measured the way the game runs: MainMenuScene as the app starts it (the
// foot of the mountain, the title menu, the root with the online client), headless at 1080 x 1920
// with the software renderer, frames paced at 60 a second.
//
//   TitleFrame                         one frame of the idle title menu over its scene: the tick,
//                                      the draw and the present, with the tick and the time
//                                      before the present as counters.
//   LeaderboardFirstPage/embedded      BOARDS pressed on the title until the frame that shows the
//   LeaderboardFirstPage/http_loopback first page's rows has been drawn (aim: 50 ms), with the
//                                      service in the process, and with handhold-backend's HTTP
//                                      server on 127.0.0.1 (in this process, on its own threads).
//                                      Warm: the screen was opened once before; the very first
//                                      opening is the counter first_open_ms. The board holds
//                                      10,000 players, the player among them.
//
// Run from a release build:
//   build/release/bench/screens/bench_screens --benchmark_filter='TitleFrame|LeaderboardFirstPage'
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "ads/easy_mobile_manager.h"
#include "backend/protocol/date_time.h"
#include "backend/server/http_server.h"
#include "backend/service/backend_service.h"
#include "backend/service/clock.h"
#include "backend/service/display_name_rules.h"
#include "backend/service/secure_hash.h"
#include "backend/service/statistic_rules.h"
#include "backend/storage/storage.h"
#include "content/scenes/content_registry.h"
#include "core/main.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/platform/device_clock.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/services/art_service.h"
#include "engine/services/platform_services.h"
#include "online/client/playfab_manager.h"
#include "online/connection/backend_connection.h"
#include "online/transport/backend_client.h"
#include "online/transport/embedded_transport.h"
#include "screens/leaderboard_menu.h"
#include "ui/ui_manager.h"
#include "ui/ui_widget.h"

namespace handhold {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBoardPlayers = 10'000;
constexpr const char* kDevice = "bench-menu-device";

// Removed at exit, after the service that keeps its database open there.
const std::filesystem::path& BenchDir() {
  static const struct Dir {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("handhold-menus-bench-" + std::to_string(::getpid()));
    ~Dir() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  } dir;
  return dir.path;
}

// Today's endless board with kBoardPlayers named climbers, the bench's device at position 5,000.
std::shared_ptr<backend::BackendService> SeededService() {
  static std::shared_ptr<backend::BackendService> shared = [] {
    std::filesystem::create_directories(BenchDir());
    const std::string path = (BenchDir() / "backend.sqlite3").string();
    {
      backend::Storage storage(path, 5000);
      const backend::TimePoint now = backend::SystemClock().Now();
      const int today = backend::UtcDayNumber(now);
      const std::int64_t millis = now.time_since_epoch().count();
      storage.Begin();
      for (int i = 0; i < kBoardPlayers; ++i) {
        const std::string customId = i == kBoardPlayers / 2 ? kDevice : fmt::format("menu-{}", i);
        const std::int64_t id = storage.InsertPlayer(
            fmt::format("{:016X}", 0xC000000000000000ull + i), backend::Sha256(customId), millis);
        const std::string name = fmt::format("Climber {}", i);
        storage.SetDisplayName(id, name, backend::DisplayNameKey(name));
        storage.UpsertBetterScore(static_cast<int>(backend::Statistic::InfiniteClimb), today,
                                  backend::ScoreRow{id, 500'000 - 40 * i, i + 1}, millis);
      }
      storage.SetSetting(backend::kNameKeyRuleSetting, backend::kDisplayNameKeyRule);
      storage.Commit();
    }
    backend::ServiceOptions options;
    options.databasePath = path;
    auto opened = backend::BackendService::Open(options, std::make_shared<backend::SystemClock>());
    if (!opened.Ok()) {
      fmt::print(stderr, "cannot open the bench backend: {}\n", opened.Error().message);
      std::abort();
    }
    return std::shared_ptr<backend::BackendService>(std::move(opened.Value()));
  }();
  return shared;
}

// handhold-backend's HTTP server on the seeded service, on 127.0.0.1.
struct LoopbackServer {
  std::unique_ptr<backend::HttpServer> server;
  std::thread serving;
  std::string url;

  LoopbackServer() {
    backend::HttpServerOptions http;
    http.host = "127.0.0.1";
    http.port = 0;
    server = std::make_unique<backend::HttpServer>(*SeededService(), http);
    const int port = server->Bind();
    serving = std::thread([this] { server->Serve(); });
    while (!server->IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    url = fmt::format("http://127.0.0.1:{}", port);
  }
  ~LoopbackServer() {
    server->Stop();
    serving.join();
  }
};

// The game on MainMenuScene, logged in and idle on the title menu.
struct MenuGame {
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::Engine> engine;
  Clock::time_point nextFrame = Clock::now();

  // `httpUrl` empty: the service runs in the process.
  explicit MenuGame(const std::string& httpUrl) {
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    renderer = engine::Renderer::Create({.width = 1080, .height = 1920, .headless = true});
    engine = std::make_unique<engine::Engine>();
    auto& services = engine->System<engine::PlatformServices>();
    services.headless = true;
    services.deviceId = kDevice;
    services.clock = std::make_shared<engine::DeviceClock>();
    services.dataDirectory = engine::DataDirectory(BenchDir() / "game");
    services.dataDirectory->Ensure();
    engine->System<engine::RenderSystem>().SetRenderer(renderer.get());
    engine::ArtService::Of(*engine).Load(engine::ArtService::ContentDirectory() / "art",
                                         BenchDir() / "cache" / "art");
    if (httpUrl.empty()) {
      BackendConnection::Of(*engine).Use(
          std::make_unique<BackendClient>(std::make_unique<EmbeddedTransport>(SeededService())));
    } else {
      BackendClientConfig config;
      config.backendUrl = httpUrl;
      BackendConnection::Of(*engine).Connect(config);
    }
    std::string error;
    if (!StartContent(*engine, {.scene = Main::kMainMenuScene, .mode = std::nullopt}, &error)) {
      fmt::print(stderr, "{}\n", error);
      std::abort();
    }
    // A returning player: no welcome and no consent question over the title.
    if (Main* main = Main::instance.Get()) {
      PlayerData& data = main->getPlayerData();
      data.introMessageShown = true;
      data.advertisingConsent = EasyMobileManager::kGranted;
      data.analyticsConsent = EasyMobileManager::kGranted;
    }
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (!OnIdleTitle() && Clock::now() < deadline) PacedFrame();
    for (int i = 0; i < 60; ++i) PacedFrame();  // past the first frames, which fill caches
  }
  ~MenuGame() {
    engine.reset();  // before the renderer that holds its textures
    renderer.reset();
    SDL_Quit();
  }

  static UiManager* Manager() { return UiManager::instance.Get(); }
  bool OnIdleTitle() {
    PlayfabManager* online = PlayfabManager::instance.Get();
    UiManager* manager = Manager();
    return online != nullptr && online->isLoggedIn && !online->isProcessing() &&
           manager != nullptr && manager->UiInIdleState() &&
           manager->GetUIRef(UiWidgetType::MainMenu) != nullptr &&
           manager->ShowingWidgets() == std::vector<UiWidgetType>{UiWidgetType::MainMenu};
  }
  struct FrameTimes {
    double tick = 0, beforePresent = 0, whole = 0;
  };
  // A tick, the draw and the present (the software renderer fills its pixels there).
  FrameTimes Frame() {
    const auto start = Clock::now();
    engine->Tick();
    const auto ticked = Clock::now();
    engine->System<engine::RenderSystem>().Render(*renderer);
    const auto drawn = Clock::now();
    renderer->Present();
    const auto presented = Clock::now();
    auto seconds = [start](Clock::time_point t) {
      return std::chrono::duration<double>(t - start).count();
    };
    return {seconds(ticked), seconds(drawn), seconds(presented)};
  }
  // A frame, then the wait to the next 1/60 s, as the window's loop runs.
  void PacedFrame() {
    Frame();
    nextFrame = std::max(nextFrame + std::chrono::microseconds(16667), Clock::now());
    std::this_thread::sleep_until(nextFrame);
  }
};

void BM_TitleFrame(benchmark::State& state) {
  MenuGame game("");
  if (!game.OnIdleTitle()) {
    state.SkipWithError("the title menu did not come up");
    return;
  }
  double ticks = 0, beforePresent = 0;
  for (auto _ : state) {
    const MenuGame::FrameTimes frame = game.Frame();
    state.SetIterationTime(frame.whole);
    ticks += frame.tick;
    beforePresent += frame.beforePresent;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["tick_ms"] = ticks * 1000 / n;
  state.counters["before_present_ms"] = beforePresent * 1000 / n;
}

// From the press of BOARDS to the end of the frame that drew the first page; frames paced at
// 60 a second. Returns seconds, or a negative number when the page never came.
double OpenBoard(MenuGame& game, int& frames) {
  UiManager* manager = MenuGame::Manager();
  UiWidget* title = manager->GetUIRef(UiWidgetType::MainMenu)->GetComponent<UiWidget>();
  const auto start = Clock::now();
  title->GoToMenu(UiWidgetType::Leaderboard);
  frames = 0;
  // The page asked for now is answered at the start of a later tick, never inside this one:
  // until the loading panel has been up, the rows are the last opening's.
  auto loading = [manager] {
    engine::SceneObject* screen = manager->GetUIRef(UiWidgetType::Leaderboard);
    LeaderboardMenu* menu = screen != nullptr ? screen->GetComponent<LeaderboardMenu>() : nullptr;
    return menu != nullptr && menu->Loading();
  };
  bool sawLoading = loading();
  const auto giveUp = start + std::chrono::seconds(5);
  for (;;) {
    game.Frame();
    ++frames;
    engine::SceneObject* screen = manager->GetUIRef(UiWidgetType::Leaderboard);
    LeaderboardMenu* menu = screen != nullptr ? screen->GetComponent<LeaderboardMenu>() : nullptr;
    sawLoading = sawLoading || loading();
    if (sawLoading && menu != nullptr && !menu->Loading() && !menu->ShownRows().empty() &&
        !menu->ShownRows().front().name.empty()) {
      return std::chrono::duration<double>(Clock::now() - start).count();
    }
    if (Clock::now() > giveUp) return -1;
    game.nextFrame = std::max(game.nextFrame + std::chrono::microseconds(16667), Clock::now());
    std::this_thread::sleep_until(game.nextFrame);
  }
}

// Back to the idle title, untimed.
void BackToTitle(MenuGame& game) {
  const auto deadline = Clock::now() + std::chrono::seconds(5);
  // The manager takes no new screen while one is still sliding in.
  while (!MenuGame::Manager()->UiInIdleState() && Clock::now() < deadline) game.PacedFrame();
  MenuGame::Manager()->ShowUI(UiWidgetType::MainMenu, true);
  while (!game.OnIdleTitle() && Clock::now() < deadline) game.PacedFrame();
  for (int i = 0; i < 10; ++i) game.PacedFrame();
}

void LeaderboardFirstPage(benchmark::State& state, const std::string& url) {
  MenuGame game(url);
  if (!game.OnIdleTitle()) {
    state.SkipWithError("the title menu did not come up");
    return;
  }
  int frames = 0;
  const double first = OpenBoard(game, frames);
  if (first < 0) {
    state.SkipWithError("the first page never came");
    return;
  }
  BackToTitle(game);
  double totalFrames = 0;
  for (auto _ : state) {
    const double seconds = OpenBoard(game, frames);
    if (seconds < 0) {
      state.SkipWithError("a page never came");
      break;
    }
    state.SetIterationTime(seconds);
    totalFrames += frames;
    state.PauseTiming();
    BackToTitle(game);
    state.ResumeTiming();
  }
  state.counters["first_open_ms"] = first * 1000;
  state.counters["frames"] = totalFrames / static_cast<double>(state.iterations());
}

void BM_LeaderboardFirstPageEmbedded(benchmark::State& state) {
  LeaderboardFirstPage(state, "");
}

void BM_LeaderboardFirstPageHttp(benchmark::State& state) {
  LoopbackServer server;
  LeaderboardFirstPage(state, server.url);
}

BENCHMARK(BM_TitleFrame)->Name("TitleFrame")->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_LeaderboardFirstPageEmbedded)
    ->Name("LeaderboardFirstPage/embedded")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30);
BENCHMARK(BM_LeaderboardFirstPageHttp)
    ->Name("LeaderboardFirstPage/http_loopback")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30);

}  // namespace
}  // namespace handhold
