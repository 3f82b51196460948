// How fast the game simulates, and whether any tick waits:
//
//   StalledClimb          an endless climb whose climber stops at 140 m and stays there for 20
//                         simulated minutes: the cost of a tick in the second minute and in the
//                         last, and the objects alive at the end. Everything spawned above a view
//                         that stands still must not pile up.
//   TouchClimb            the scripted touch climber of the end-to-end climb, simulated headless
//                         from its first tick to the summit, as a server re-simulates a submitted
//                         climb: ticks per second of processor time (and of wall time).
//   EnvironmentFirstShow  the debug key climbs a 250 m timed climb through every environment, each
//                         picture shown for the first time, from an empty art cache (cold) and from
//                         a filled one (warm): the longest tick after the first second and the
//                         ticks over 2 ms, up to the summit (whose tick writes the save file).
//
// Run headless: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy bench_run --benchmark_filter=...
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

#include "bench_game.h"
#include "climber/player_character.h"
#include "e2e/climb_script.h"
#include "engine/platform/iso8601.h"
#include "mountain/game_manager.h"

namespace handhold {
namespace {

using Clock = std::chrono::steady_clock;

// The day of the end-to-end climb: the scripted climber reaches the summit of that day's mountain.
constexpr const char* kClimbDay = "2026-12-23T10:00:00Z";

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// This thread's processor time: what a tick costs, whatever else the machine is running.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The debug key takes the climber up to 140 m, where it stays; an invulnerability powerup kept on
// by its key keeps the hazards from ending the run.
std::string StalledScript(int minutes) {
  std::string text = "1 key down Up\n210 key up Up\n";
  for (int tick = 2; tick < minutes * 3600; tick += 240) {
    text += std::to_string(tick) + " key press F3\n";
  }
  return text;
}

void StalledClimb(benchmark::State& state) {
  constexpr int kMinute = 60 * 60;
  constexpr int kMinutes = 20;
  const auto dir = BenchDir("stalled");
  double first = 0, last = 0, height = 0;
  size_t live = 0;
  for (auto _ : state) {
    Game game(dir, "Infinite");
    game.Play(StalledScript(kMinutes));
    for (int minute = 0; minute < kMinutes; ++minute) {
      const double start = ThreadSeconds();
      for (int i = 0; i < kMinute; ++i) game.engine->Tick();
      const double perTick = (ThreadSeconds() - start) / kMinute;
      if (minute == 1) first = perTick;
      last = perTick;
    }
    live = game.engine->ActiveScene().Roots().size();
    if (const auto* pc = game.engine->FindComponent<PlayerCharacter>()) height = pc->climbedHeight;
  }
  std::filesystem::remove_all(dir);
  state.counters["minute2_us"] = first * 1e6;
  state.counters["minute20_us"] = last * 1e6;
  state.counters["scene_roots"] = static_cast<double>(live);
  state.counters["height"] = height;
}
BENCHMARK(StalledClimb)->Unit(benchmark::kSecond)->Iterations(1);

void TouchClimb(benchmark::State& state, bool draws) {
  const test::ClimbScript climber;
  const auto dir = BenchDir("touch");
  int64_t ticks = 0;
  double seconds = 0, cpuSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Game game(dir, "FixedHeight", 100, *engine::ParseIso8601(kClimbDay), draws);
      game.Play(climber.Text());
      game.engine->Tick();  // the scene loads
      const GameManager* gm = game.engine->FindComponent<GameManager>();
      state.ResumeTiming();
      const int64_t from = game.Ticks();
      const auto start = Clock::now();
      const double cpuStart = ThreadSeconds();
      while (game.Ticks() < climber.EndTick() && gm != nullptr && gm->gameActive) {
        game.engine->Tick();
      }
      seconds += Seconds(Clock::now() - start);
      cpuSeconds += ThreadSeconds() - cpuStart;
      ticks += game.Ticks() - from;
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  std::filesystem::remove_all(dir);
  state.counters["ticks"] = static_cast<double>(ticks) / static_cast<double>(state.iterations());
  state.counters["ticks_per_s"] = static_cast<double>(ticks) / seconds;
  state.counters["ticks_per_cpu_s"] = static_cast<double>(ticks) / cpuSeconds;
}
// "undrawn" is the headless run of the app, which starts no renderer; "drawn" loads every picture
// as a run with screenshots (or a window) does, without drawing a frame.
BENCHMARK_CAPTURE(TouchClimb, undrawn, false)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(TouchClimb, drawn, true)->Unit(benchmark::kMillisecond)->Iterations(5);

void EnvironmentFirstShow(benchmark::State& state, bool warm) {
  const auto dir = BenchDir(warm ? "env-warm" : "env-cold");
  // The tick that reaches the summit ends the run and writes the save file: not art, kept apart.
  double summit = 0;
  auto climb = [&](const std::filesystem::path& dataDir, double* longest, int* over2ms) {
    Game game(dataDir, "FixedHeight", 250);
    game.Play("1 key down Up\n");
    const PlayerCharacter* pc = nullptr;
    const GameManager* gm = nullptr;
    for (int tick = 0; tick < 60 * 30; ++tick) {
      const auto start = Clock::now();
      game.engine->Tick();
      const double ms = Seconds(Clock::now() - start) * 1e3;
      if (pc == nullptr) pc = game.engine->FindComponent<PlayerCharacter>();
      if (gm == nullptr) gm = game.engine->FindComponent<GameManager>();
      if (gm != nullptr && !gm->gameActive) {
        summit = std::max(summit, ms);
        break;
      }
      if (tick >= 60) {
        *longest = std::max(*longest, ms);
        if (ms > 2) ++*over2ms;
      }
    }
  };
  double longest = 0;
  int over = 0;
  if (warm) {
    double ignored = 0;
    int none = 0;
    climb(dir, &ignored, &none);
  }
  int iteration = 0;
  for (auto _ : state) {
    const auto dataDir = warm ? dir : dir / std::to_string(iteration++);
    climb(dataDir, &longest, &over);
    if (!warm) std::filesystem::remove_all(dataDir);
  }
  std::filesystem::remove_all(dir);
  state.counters["longest_tick_ms"] = longest;
  state.counters["summit_tick_ms"] = summit;
  state.counters["ticks_over_2ms"] =
      static_cast<double>(over) / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(EnvironmentFirstShow, cold, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(EnvironmentFirstShow, warm, true)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace handhold
