// What the backend costs the player, measured the way the game runs:
//
//   LaunchToLoggedIn/embedded_new      a fresh data directory: the embedded service opens (and
//                                      creates) its database, a new account logs in and the
//                                      first server time arrives.
//   LaunchToLoggedIn/embedded_return   the same player on the database of an earlier launch.
//   LaunchToLoggedIn/http_loopback     a new device against handhold-backend's HTTP server on
//                                      127.0.0.1 (in this process, on its own threads).
//   LongestFrame/slow_server_2s        the game scene's frames (tick and draw) for 1.8 s with no
//                                      request, then for 1.8 s while a login to a server on
//                                      127.0.0.1 that answers only after 2 s is in flight; the
//                                      longest frame of each, as counters: the main thread never
//                                      waits on the network, so the two should match.
//
// Each figure is wall time on the main thread. Run headless:
//   SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy bench_online
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "backend/server/http_server.h"
#include "backend/service/backend_service.h"
#include "backend/service/clock.h"
#include "content/scenes/content_registry.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/platform/manual_clock.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/services/art_service.h"
#include "engine/services/platform_services.h"
#include "online/client/playfab_manager.h"
#include "online/connection/backend_connection.h"

namespace handhold {
namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path BenchDir(const std::string& name) {
  return std::filesystem::temp_directory_path() /
         ("handhold-online-bench-" + std::to_string(::getpid())) / name;
}

// An engine with the backend client and a PlayfabManager, as the root object carries it.
struct Client {
  engine::Engine engine;
  PlayfabManager* manager = nullptr;

  Client(const BackendClientConfig& config, const std::string& deviceId) {
    engine.System<engine::PlatformServices>().deviceId = deviceId;
    BackendConnection::Of(engine).Connect(config);
    manager = &engine.CreateObject("Root").AddComponent<PlayfabManager>();
    engine.Tick();
  }
  // Ticks as the frame loop does until the login has finished; false if it failed.
  bool LogIn() {
    manager->Login(true);
    while (manager->isAttemptingToLogIn) engine.Tick();
    return manager->isLoggedIn;
  }
};

void LaunchToLoggedIn(benchmark::State& state, const BackendClientConfig& config,
                      bool newDirectoryEachTime, bool newDeviceEachTime) {
  int launch = 0;
  for (auto _ : state) {
    BackendClientConfig c = config;
    if (newDirectoryEachTime) {
      c.dataDirectory = BenchDir("embedded-" + std::to_string(launch));
      std::filesystem::create_directories(c.dataDirectory);
    }
    const std::string device =
        newDeviceEachTime ? "bench-device-" + std::to_string(launch) : "bench-device";
    ++launch;
    const auto start = Clock::now();
    Client client(c, device);
    if (!client.LogIn()) {
      state.SkipWithError("the login failed");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::filesystem::remove_all(BenchDir(""));
}

void BM_LaunchEmbeddedNew(benchmark::State& state) {
  LaunchToLoggedIn(state, {}, true, true);
}

void BM_LaunchEmbeddedReturning(benchmark::State& state) {
  BackendClientConfig config;
  config.dataDirectory = BenchDir("returning");
  std::filesystem::create_directories(config.dataDirectory);
  { Client(config, "bench-device").LogIn(); }
  LaunchToLoggedIn(state, config, false, false);
}

void BM_LaunchHttpLoopback(benchmark::State& state) {
  const auto folder = BenchDir("server");
  std::filesystem::create_directories(folder);
  backend::ServiceOptions options;
  options.databasePath = (folder / "backend.sqlite3").string();
  auto opened = backend::BackendService::Open(options, std::make_shared<backend::SystemClock>());
  if (!opened.Ok()) {
    state.SkipWithError(opened.Error().message.c_str());
    return;
  }
  std::shared_ptr<backend::BackendService> service = std::move(opened.Value());
  backend::HttpServerOptions http;
  http.host = "127.0.0.1";
  http.port = 0;
  backend::HttpServer server(*service, http);
  const int port = server.Bind();
  std::thread serving([&] { server.Serve(); });
  while (!server.IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  BackendClientConfig config;
  config.backendUrl = "http://127.0.0.1:" + std::to_string(port);
  LaunchToLoggedIn(state, config, false, true);
  server.Stop();
  serving.join();
}

// The game scene headless at the window's default 540 x 960, with a backend client on `config`.
struct GameScene {
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::Engine> engine;

  explicit GameScene(const BackendClientConfig& config) {
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    renderer = engine::Renderer::Create({.width = 540, .height = 960, .headless = true});
    engine = std::make_unique<engine::Engine>();
    auto& services = engine->System<engine::PlatformServices>();
    services.headless = true;
    services.deviceId = "bench-frame-device";
    services.clock = std::make_shared<engine::ManualClock>(engine::TimePoint{});
    services.dataDirectory = engine::DataDirectory(BenchDir("frames"));
    services.dataDirectory->Ensure();
    engine->System<engine::RenderSystem>().SetRenderer(renderer.get());
    engine::ArtService::Of(*engine).Load(engine::ArtService::ContentDirectory() / "art",
                                         BenchDir("frames") / "cache" / "art");
    BackendConnection::Of(*engine).Connect(config);
    std::string error;
    // Main logs in as the game starts.
    StartContent(*engine, {.scene = "GameScene", .mode = "Infinite"}, &error);
  }
  ~GameScene() {
    engine.reset();
    renderer.reset();
    SDL_Quit();
  }
  double FrameSeconds() {
    const auto start = Clock::now();
    engine->Tick();
    engine->System<engine::RenderSystem>().Render(*renderer);
    return std::chrono::duration<double>(Clock::now() - start).count();
  }
};

// Frames of the game scene for 1.8 s of wall time; returns the longest, in seconds (-1 when a
// request that should be in flight was answered).
double LongestOf(GameScene& game, BackendClient& client, bool whileInFlight, int64_t& frames) {
  double longest = 0;
  const auto end = Clock::now() + std::chrono::milliseconds(1800);
  // Paced at 60 frames a second, as the game's window runs.
  auto next = Clock::now();
  while (Clock::now() < end) {
    if (whileInFlight && client.PendingCount() == 0) return -1;
    longest = std::max(longest, game.FrameSeconds());
    ++frames;
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
  }
  return longest;
}

void BM_LongestFrame(benchmark::State& state) {
  // A server that answers every request after 2 s, on 127.0.0.1.
  httplib::Server slow;
  slow.Post(".*", [](const httplib::Request&, httplib::Response& response) {
    std::this_thread::sleep_for(std::chrono::seconds(2));
    response.status = 503;
    response.set_content(R"({"error":{"code":1123,"name":"ServiceUnavailable","message":"slow"}})",
                         "application/json");
  });
  const int port = slow.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { slow.listen_after_bind(); });
  BackendClientConfig config;
  config.backendUrl = "http://127.0.0.1:" + std::to_string(port);
  double idle = 0;
  double inFlight = 0;
  int64_t idleFrames = 0;
  int64_t inFlightFrames = 0;
  {
    GameScene game(config);
    BackendClient& client = *BackendConnection::Of(*game.engine).Client();
    // Warm up: the first frames build the scene and rasterise the art, and the launch login's
    // slow answer comes.
    for (int i = 0; i < 30 || client.PendingCount() > 0; ++i) game.FrameSeconds();
    for (auto _ : state) {
      idle = std::max(idle, LongestOf(game, client, false, idleFrames));
      PlayfabManager* online = PlayfabManager::instance.Get();
      if (online == nullptr || !online->Login(false)) {
        state.SkipWithError("no login could be sent");
        break;
      }
      const double longest = LongestOf(game, client, true, inFlightFrames);
      if (longest < 0) {
        state.SkipWithError("the slow request was answered early");
        break;
      }
      inFlight = std::max(inFlight, longest);
      while (client.PendingCount() > 0) game.FrameSeconds();
      state.SetIterationTime(3.6);
    }
  }
  state.counters["longest_frame_ms_no_request"] = idle * 1000;
  state.counters["longest_frame_ms_request_in_flight"] = inFlight * 1000;
  state.counters["frames_no_request"] = static_cast<double>(idleFrames);
  state.counters["frames_in_flight"] = static_cast<double>(inFlightFrames);
  slow.stop();
  serving.join();
  std::filesystem::remove_all(BenchDir(""));
}

BENCHMARK(BM_LaunchEmbeddedNew)
    ->Name("LaunchToLoggedIn/embedded_new")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_LaunchEmbeddedReturning)
    ->Name("LaunchToLoggedIn/embedded_return")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_LaunchHttpLoopback)
    ->Name("LaunchToLoggedIn/http_loopback")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(50);
BENCHMARK(BM_LongestFrame)
    ->Name("LongestFrame/slow_server_2s")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace handhold

BENCHMARK_MAIN();
