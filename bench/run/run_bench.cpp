// What a player waits for and what a run holds in memory, measured the way the game starts:
//
//   StartUpToFirstFrame  SDL, the 1080 x 1920 frame, the art library with its disk cache, the
//                        sound bank synthesised, Main with its save file, the game scene built
//                        and started, and its first frame drawn. "cold" starts with an empty
//                        data directory (every picture rasterised), "warm" with the cache of an
//                        earlier start-up, as every start after the first.
//   RunFrame             one displayed frame of a climb under way: a tick and its frame drawn.
//   FullRun              a whole 100 m timed climb by the scripted climber, a frame drawn every
//                        tick; reports the peak resident memory of the process over the run.
//
// Run headless: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy bench_run
// (run_speed_bench.cpp holds the speed cases; app_figures.sh measures the executable.)
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "bench_game.h"
#include "content/audio/sound_bank.h"
#include "content/game/game_sounds.h"
#include "content/scenes/content_registry.h"
#include "e2e/climb_script.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/platform/manual_clock.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/services/art_service.h"
#include "engine/services/platform_services.h"
#include "mountain/game_manager.h"

namespace handhold {
namespace {

void StartUpToFirstFrame(benchmark::State& state, bool warm) {
  // The scene takes its clips from the process-wide bank; each start-up below synthesises a
  // bank of its own in its place, so every iteration pays for the sound as the first one would.
  GameSounds();
  const auto dir = BenchDir(warm ? "warm" : "cold");
  if (warm) Game{dir}.Frame();
  int iteration = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto dataDir = warm ? dir : dir / std::to_string(iteration++);
    state.ResumeTiming();
    {
      const SoundBank sounds = SoundBank::Build();
      benchmark::DoNotOptimize(&sounds);
      Game game(dataDir);
      game.Frame();
      state.PauseTiming();
    }
    if (!warm) std::filesystem::remove_all(dataDir);
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(StartUpToFirstFrame, cold, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(StartUpToFirstFrame, warm, true)->Unit(benchmark::kMillisecond)->Iterations(10);

// One displayed frame of a run under way: a tick of the climb and the frame drawn.
void RunFrame(benchmark::State& state) {
  const test::ClimbScript climber;
  const auto dir = BenchDir("frame");
  Game game(dir);
  engine::InputScriptParse script = engine::ParseInputScript(climber.Text());
  game.engine->System<engine::Input>().PlayScript(std::move(script.script));
  for (int i = 0; i < 600; ++i) game.engine->Tick();  // some way up the face
  for (auto _ : state) game.Frame();
  std::filesystem::remove_all(dir);
}
BENCHMARK(RunFrame)->Unit(benchmark::kMillisecond);

// Peak resident set size of this process in bytes (VmHWM), after resetting it when asked.
long PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) * 1024;
  }
  return 0;
}
void ResetPeakResident() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

void FullRun(benchmark::State& state) {
  const test::ClimbScript climber;
  const auto dir = BenchDir("full-run");
  long peak = 0;
  int64_t ticks = 0;
  for (auto _ : state) {
    ResetPeakResident();
    Game game(dir);
    engine::InputScriptParse script = engine::ParseInputScript(climber.Text());
    game.engine->System<engine::Input>().PlayScript(std::move(script.script));
    // Up to the end of the run (the summit, or the script's end), then a second and a half more.
    auto tick = [&] { return static_cast<int64_t>(game.engine->GetTime().TickCount()); };
    const GameManager* gm = nullptr;
    while (tick() < climber.EndTick()) {
      game.Frame();
      if (gm == nullptr) gm = game.engine->FindComponent<GameManager>();
      if (gm != nullptr && !gm->gameActive) break;
    }
    for (const int64_t end = tick() + 90; tick() < end;) game.Frame();
    ticks = static_cast<int64_t>(game.engine->GetTime().TickCount());
    peak = std::max(peak, PeakResidentBytes());
  }
  std::filesystem::remove_all(dir);
  state.counters["peak_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
  state.counters["ticks"] = static_cast<double>(ticks);
}
BENCHMARK(FullRun)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace handhold
// `bench_run --write-climb-script FILE` writes the scripted climber's input script, for
// measuring the executable from outside (app_figures.sh); anything else runs the benchmarks.
int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--write-climb-script") {
    std::ofstream(argv[2]) << handhold::test::ClimbScript{}.Text();
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
