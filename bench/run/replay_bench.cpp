// What checking a climb costs and what its replay weighs:
//
//   VerifyThreeMinuteClimb   a replay of a three-minute endless climb (the scripted climber of
//                            the end-to-end tests, flinging now and then) played from the scene's
//                            start to its last tick, headless with no renderer: what a server
//                            re-running the climb pays per submission. Its counters give the
//                            replay's size per minute of play and the climb's height.
//
// Run headless: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy bench_run --benchmark_filter=Verify
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench_game.h"
#include "e2e/climb_script.h"
#include "engine/input/replay.h"

namespace handhold {
namespace {

constexpr int64_t kThreeMinutes = 3 * 60 * 60;

void VerifyThreeMinuteClimb(benchmark::State& state) {
  const auto dir = BenchDir("verify");
  test::ClimbScript climb;
  climb.pulls = 200;
  climb.firstFlingPull = 1;
  climb.flingEvery = 4;
  std::vector<engine::ReplayEvent> events;
  {
    Game recording(dir, "Infinite", 100, {}, false);
    recording.Play(climb.Text());
    while (recording.Ticks() < kThreeMinutes) recording.engine->Tick();
    events = recording.engine->System<engine::Input>().Recorder().Events();
  }
  engine::Replay replay;
  replay.header.ticks = kThreeMinutes;
  replay.events = events;
  const double bytes = static_cast<double>(engine::EncodeReplay(replay).size());
  double height = 0;
  for (auto _ : state) {
    Game game(dir, "Infinite", 100, {}, false);
    game.engine->System<engine::Input>().PlayReplay(events);
    while (game.Ticks() < kThreeMinutes) game.engine->Tick();
    height = game.engine->FindComponent<GameManager>()->HeightClimbed();
  }
  state.counters["replayBytesPerMinute"] = bytes / 3;
  state.counters["events"] = static_cast<double>(events.size());
  state.counters["climbedMetres"] = height;
  std::filesystem::remove_all(dir.parent_path());
}
BENCHMARK(VerifyThreeMinuteClimb)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace handhold
