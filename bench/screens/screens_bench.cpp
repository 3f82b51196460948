// What the screens framework costs. A frame of the gallery's screen of controls (about 150
// graphics: buttons, switch, bars, slider, colour tiles, drawer tab) with one transition card
// always running, ticked and drawn by the headless software renderer at 1080 x 1920: the CPU time
// before the present (aim: 2 ms). And the first show of a screen from its template: the template
// built under the widget manager, its first layout and its first frame drawn (aim: 30 ms), with
// the art cache warm on disk and in memory, and warm on disk only (a fresh library, as at the
// first show after start-up). Run from a release build:
//   build/release/bench/screens/bench_screens
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "content/screens/gallery_controls_screen.h"
#include "content/screens/screen_gallery.h"
#include "content/screens/ui_root.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/services/art_service.h"
#include "ui/ui_manager.h"
#include "ui/ui_widget.h"

namespace handhold {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

const std::filesystem::path& CacheDirectory() {
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / "handhold_bench_screens_art";
  return dir;
}

// A scene with the interface root and the gallery's templates, on a headless target.
struct ScreensBench {
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::Engine> engine;

  explicit ScreensBench(bool diskCache = true) {
    renderer = engine::Renderer::Create({.width = 1080, .height = 1920, .headless = true});
    engine = std::make_unique<engine::Engine>();
    engine->System<engine::RenderSystem>().SetRenderer(renderer.get());
    engine::ArtService::Of(*engine).Load(engine::ArtService::ContentDirectory() / "art",
                                         diskCache ? CacheDirectory() : std::filesystem::path{});
    RegisterScreenGallery(*engine);
    engine->Scenes().Register("bench", [](engine::Scene& scene) {
      scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
      BuildUiRoot(scene);
    });
    engine->LoadScene("bench");
    engine->Tick();
  }
  ~ScreensBench() {
    engine.reset();  // before the renderer that holds its textures
  }
  UiManager& Manager() { return *UiManager::instance.Get(); }
  engine::SceneObject* Show(const char* templateName) {
    engine::SceneObject* shown = nullptr;
    Manager().ShowUI(engine->Templates().Find(templateName), shown, true, false, true);
    return shown;
  }
  engine::RenderStats Draw() { return engine->System<engine::RenderSystem>().Render(*renderer); }
};

void BM_ControlsFrameWithTransition(benchmark::State& state) {
  ScreensBench bench;
  bench.Show(kGalleryControlsTemplate);
  engine::SceneObject* card = bench.Show("Gallery/Card/CentreOverExpand");
  UiWidget* widget = card->GetComponent<UiWidget>();
  widget->Hide(true, false);
  for (int i = 0; i < 60; ++i) {  // past the first frames, which rasterise text and fill caches
    bench.engine->Tick();
    bench.Draw();
  }
  double ticking = 0;
  engine::RenderStats stats;
  for (auto _ : state) {
    // One transition under way in every frame: the card grows in, then shrinks away, and again.
    if (!widget->isAnimating()) {
      if (widget->isShowing()) {
        widget->Hide(false, false);
      } else {
        card->SetActive(true);
        widget->Show(false);
      }
    }
    const auto start = Clock::now();
    bench.engine->Tick();
    const auto ticked = Clock::now();
    stats = bench.Draw();
    const auto drawn = Clock::now();
    state.SetIterationTime(Seconds(drawn - start));
    ticking += Seconds(ticked - start);
    bench.renderer->Present();
  }
  state.counters["tick_ms"] =
      benchmark::Counter(ticking * 1e3 / static_cast<double>(state.iterations()));
  state.counters["commands"] = static_cast<double>(stats.commands);
}
BENCHMARK(BM_ControlsFrameWithTransition)->Unit(benchmark::kMillisecond)->UseManualTime();

// The template built and shown, laid out and drawn once; the screen is then taken away untimed.
double FirstShow(ScreensBench& bench, size_t* commands = nullptr) {
  const auto start = Clock::now();
  engine::SceneObject* screen = bench.Show(kGalleryControlsTemplate);
  const engine::RenderStats stats = bench.Draw();
  if (commands != nullptr) *commands = stats.commands;
  const double seconds = Seconds(Clock::now() - start);
  bench.engine->Destroy(*screen);
  bench.engine->Tick();
  return seconds;
}

void BM_FirstShowWarmCache(benchmark::State& state) {
  ScreensBench bench;
  FirstShow(bench);  // fills the disk cache and the library's memory
  size_t commands = 0;
  for (auto _ : state) state.SetIterationTime(FirstShow(bench, &commands));
  state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_FirstShowWarmCache)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_FirstShowWarmDiskOnly(benchmark::State& state) {
  {
    ScreensBench warmUp;
    FirstShow(warmUp);
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<ScreensBench>();
    state.ResumeTiming();
    state.SetIterationTime(FirstShow(*bench));
    state.PauseTiming();
    bench.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstShowWarmDiskOnly)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace
}  // namespace handhold

BENCHMARK_MAIN();
