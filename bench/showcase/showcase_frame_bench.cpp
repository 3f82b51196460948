// What a frame of the engine showcase costs to draw: the whole scene (rock face, sprites, tiled
// terrain, the spark fountain, the panel with its labels) through the render pass and the
// target's present, with the camera following and shaking as it does in the game, on each render
// target: OpenGL in a window (llvmpipe under Xvfb here), SDL's software renderer in a window, and
// the headless software renderer. The tick that moves the scene is timed apart (tick_ms). Two
// yardsticks: the showcase with nothing but its full-screen rock face, and the empty frame
// (nothing but the clear and the present), the floor a target costs whatever is drawn. Run under
// Xvfb from a release build:
//   xvfb-run -a -s "-screen 0 1920x2160x24" build/release/bench/showcase/bench_showcase
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench/render/bench_target.h"
#include "content/showcase/showcase_scene.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/services/art_service.h"

namespace handhold {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// One frame as the app draws it: the render pass, then the present.
engine::RenderStats DrawFrame(engine::Engine& engine, engine::Renderer& renderer) {
  const engine::RenderStats stats = engine.System<engine::RenderSystem>().Render(renderer);
  renderer.Present();
  SDL_PumpEvents();
  return stats;
}

// Times frames of the showcase; with backgroundOnly everything but the rock face and the camera
// is switched off, which shows what the full-screen picture alone costs.
void RunShowcase(benchmark::State& state, bool backgroundOnly) {
  auto renderer = engine::bench::OpenTarget(state);
  if (!renderer) return;
  // The engine goes before the renderer that holds its textures.
  auto engine = std::make_unique<engine::Engine>();
  engine->System<engine::RenderSystem>().SetRenderer(renderer.get());
  // Memory only: the figure must not depend on a warm disk cache.
  engine::ArtService::Of(*engine).Load(engine::ArtService::ContentDirectory() / "art", {});
  engine->Scenes().Register(kShowcaseSceneName, BuildShowcaseScene);
  engine->LoadScene(kShowcaseSceneName);
  engine->Tick();
  if (backgroundOnly) {
    for (const auto& root : engine->ActiveScene().Roots()) {
      const std::string& name = root->Name();
      const bool keep = name.rfind("Background", 0) == 0 || name == "Main Camera" ||
                        name == "Virtual Camera" || name == "Climber";
      if (!keep) root->SetActive(false);
      // The climber stays as the camera's target, unseen.
      if (name == "Climber") {
        for (const auto& piece : root->Children()) piece->SetActive(false);
      }
    }
  }
  // Past the first frames, which rasterise text and fill caches.
  for (int i = 0; i < 30; ++i) {
    engine->Tick();
    DrawFrame(*engine, *renderer);
  }

  engine::RenderStats stats;
  double ticking = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    engine->Tick();
    const auto ticked = Clock::now();
    stats = DrawFrame(*engine, *renderer);
    state.SetIterationTime(Seconds(Clock::now() - ticked));
    ticking += Seconds(ticked - start);
  }
  state.counters["commands"] = static_cast<double>(stats.commands);
  state.counters["batches"] = static_cast<double>(stats.batches);
  state.counters["tick_ms"] =
      benchmark::Counter(ticking * 1e3 / static_cast<double>(state.iterations()));
  // HANDHOLD_BENCH_SCREENSHOT=DIR writes the last frame of each run there, to look at.
  if (const char* dir = SDL_getenv("HANDHOLD_BENCH_SCREENSHOT")) {
    engine->System<engine::RenderSystem>().Render(*renderer);
    renderer->SaveScreenshot(std::string(dir) + (backgroundOnly ? "/background_" : "/showcase_") +
                             std::to_string(state.range(0)) + "_" +
                             std::to_string(renderer->Width()) + ".png");
  }
  engine.reset();
}
// The render targets and sizes of the render benchmarks, timed by hand so the tick stays out.
void ManualTargets(benchmark::internal::Benchmark* b) {
  b->ArgNames({"target", "w", "h"});
  for (int target :
       {engine::bench::kAccelerated, engine::bench::kSoftwareWindow, engine::bench::kHeadless}) {
    b->Args({target, 1080, 1920});
    b->Args({target, 540, 960});
  }
  b->Unit(benchmark::kMillisecond)->UseManualTime();
}
void BM_ShowcaseFrame(benchmark::State& state) {
  RunShowcase(state, false);
}
BENCHMARK(BM_ShowcaseFrame)->Apply(ManualTargets);

void BM_ShowcaseBackgroundOnly(benchmark::State& state) {
  RunShowcase(state, true);
}
BENCHMARK(BM_ShowcaseBackgroundOnly)->Apply(ManualTargets);

void BM_EmptyFrame(benchmark::State& state) {
  auto renderer = engine::bench::OpenTarget(state);
  if (!renderer) return;
  auto engine = std::make_unique<engine::Engine>();
  engine->System<engine::RenderSystem>().SetRenderer(renderer.get());
  engine->CreateObject("Main Camera").AddComponent<engine::Camera>();
  for (auto _ : state) DrawFrame(*engine, *renderer);
  engine.reset();
}
BENCHMARK(BM_EmptyFrame)->Apply(engine::bench::Targets);

}  // namespace
}  // namespace handhold

BENCHMARK_MAIN();
