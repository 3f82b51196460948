// What checking climbs costs the server, and what a climb's replay weighs:
//
//   CheckThreeMinuteClimb   three minutes of a timed climb (the scripted climber of the
//                           end-to-end tests on a summit it cannot reach, every touch a few
//                           pixels off as a finger's is, so the replay is no easier to pack
//                           than real play), its scene's replay
//                           re-run by CheckReplay in this process: one core's cost per
//                           submission. Counters: the replay's bytes per minute of play, its
//                           events, the metres climbed, how long the run itself lasted
//                           (runSeconds: the rocks may end it early, and an ended run's ticks
//                           cost less), whether it verified.
//   CheckSummitClimb        the day's 100 m climbed to the summit and verified: a run alive from
//                           its first tick to its last.
//   PoolOfFourVerifiers     the summit climb's replay submitted from 16 threads to a VerifierPool
//   of four
//                           handhold-verify processes of this build: verified submissions per
//                           second (items_per_second) at four workers.
//
// Run headless from a release build:
//   SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/release/bench/verify/bench_verify
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "backend/protocol/date_time.h"
#include "backend/verify/verifier_pool.h"
#include "climber/climber_references.h"
#include "climber/player_character.h"
#include "content/scenes/content_registry.h"
#include "core/core_references.h"
#include "e2e/climb_script.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/replay.h"
#include "engine/platform/tick_clock.h"
#include "engine/render/render_system.h"
#include "engine/services/art_service.h"
#include "engine/services/platform_services.h"
#include "mountain/game_manager.h"
#include "mountain/mountain_references.h"
#include "scenery/scenery_references.h"
#include "verifier/replay_check.h"

namespace handhold {
namespace {

constexpr int64_t kThreeMinutes = 3 * 60 * 60;
constexpr const char* kDay = "2026-12-23T10:00:00Z";

std::filesystem::path Dir() {
  return std::filesystem::temp_directory_path() /
         ("handhold-verify-bench-" + std::to_string(::getpid()));
}

void Reset() {
  ResetCoreReferences();
  ResetClimberReferences();
  ResetSceneryReferences();
  ResetMountainReferences();
}

struct Climb {
  std::string replay;
  int score = 0;
  double metres = 0;
  double runSeconds = 0;  // how long the run itself went on before it ended (or the end)
  size_t events = 0;
};

// A player's climb, as the app plays it headless, and the replay its score would carry: the
// scripted climber on a timed mountain of `summit` metres, for `ticks` ticks (0: until the score
// is sent, 1.4 s after the end).
// A hand is never as steady as a script: every touch the script gives lands up to 4 pixels off,
// as a finger's would, which is what a replay of real play has to compress.
std::string Unsteady(const std::string& script) {
  std::mt19937 jitter(20261223);
  std::uniform_int_distribution<int> off(-4, 4);
  std::istringstream in(script);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string tick, kind, phase;
    int finger = 0;
    float x = 0, y = 0;
    if (words >> tick >> kind >> phase >> finger >> x >> y && kind == "touch") {
      line = fmt::format("{} touch {} {} {} {}", tick, phase, finger,
                         x + static_cast<float>(off(jitter)), y + static_cast<float>(off(jitter)));
    }
    out += line + "\n";
  }
  return out;
}

Climb Record(float summit, int64_t ticks, bool unsteady = false) {
  SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
  Reset();
  GameManager::mountainHeight = summit;
  auto e = std::make_unique<engine::Engine>();
  auto& services = e->System<engine::PlatformServices>();
  services.headless = true;
  const engine::TimePoint start{
      std::chrono::milliseconds(backend::ParseIso8601(kDay)->time_since_epoch().count())};
  services.clock = std::make_shared<engine::TickClock>(
      start, [raw = e.get()] { return raw->GetTime().TickCount(); });
  services.dataDirectory = engine::DataDirectory(Dir() / "player");
  services.dataDirectory->Ensure();
  e->System<engine::RenderSystem>().SetTargetSize(1080, 1920);
  engine::ArtService::Of(*e).Load(engine::ArtService::ContentDirectory() / "art",
                                  Dir() / "cache" / "art");
  auto& input = e->System<engine::Input>();
  input.SetScreenSize(1080, 1920);
  test::ClimbScript script;
  script.pulls = 200;
  const std::string text = unsteady ? Unsteady(script.Text()) : script.Text();
  input.PlayScript(engine::ParseInputScript(text).script);
  std::string error;
  StartContent(*e, {.scene = "GameScene", .mode = "FixedHeight"}, &error);
  int64_t end = ticks > 0 ? ticks : kThreeMinutes * 4;
  bool ended = false;
  while (static_cast<int64_t>(e->GetTime().TickCount()) < end) {
    e->Tick();
    GameManager* gm = e->FindComponent<GameManager>();
    if (ticks == 0 && !ended && gm != nullptr && gm->FinishedRunScore()) {
      ended = true;
      end = static_cast<int64_t>(e->GetTime().TickCount()) + 84;
    }
  }
  Climb out;
  if (GameManager* gm = e->FindComponent<GameManager>()) {
    out.replay = gm->SceneReplay();
    out.metres = gm->HeightClimbed();
    out.score = gm->FinishedRunScore().value_or(0);
    if (const PlayerCharacter* player = gm->Player()) out.runSeconds = player->climbedDuration;
  }
  out.events = input.Recorder().Events().size();
  e.reset();
  Reset();
  return out;
}

// Three minutes on a summit out of reach, by an unsteady hand: the run goes on (or ends under the
// rocks) until the three minutes are up.
const Climb& ThreeMinuteClimb() {
  static const Climb climb = Record(5000, kThreeMinutes, true);
  return climb;
}

// The day's 100 m climbed to the summit: a run alive from start to end, verified.
const Climb& SummitClimb() {
  static const Climb climb = Record(100, 0);
  return climb;
}

backend::ReplayClaim ClaimOf(const Climb& climb) {
  return {climb.replay, "FixedHeight", backend::UtcDayNumber(*backend::ParseIso8601(kDay)),
          climb.score};
}

void Check(benchmark::State& state, const Climb& climb, double minutes) {
  ReplayCheckOptions options;
  options.workDirectory = Dir() / "verifier";
  bool verified = false;
  for (auto _ : state) {
    const backend::ReplayCheck check = CheckReplay(ClaimOf(climb), options);
    verified = check.verdict == backend::ReplayVerdict::Verified;
    benchmark::DoNotOptimize(check);
  }
  state.counters["replayBytesPerMinute"] = static_cast<double>(climb.replay.size()) / minutes;
  state.counters["events"] = static_cast<double>(climb.events);
  state.counters["climbedMetres"] = climb.metres;
  state.counters["runSeconds"] = climb.runSeconds;
  state.counters["verified"] = verified ? 1 : 0;
}

void CheckThreeMinuteClimb(benchmark::State& state) {
  Check(state, ThreeMinuteClimb(), 3);
}
BENCHMARK(CheckThreeMinuteClimb)->Unit(benchmark::kMillisecond)->Iterations(5);

void CheckSummitClimb(benchmark::State& state) {
  const Climb& climb = SummitClimb();
  const double minutes =
      static_cast<double>(engine::DecodeReplay(climb.replay).replay->header.ticks) / 3600;
  Check(state, climb, minutes);
}
BENCHMARK(CheckSummitClimb)->Unit(benchmark::kMillisecond)->Iterations(5);

void PoolOfFourVerifiers(benchmark::State& state) {
  const Climb& climb = SummitClimb();
  backend::VerifierPool pool({.executable = HANDHOLD_VERIFY_BINARY, .workers = 4, .queue = 64});
  pool.Check(ClaimOf(climb));  // every worker starts on its first climb; warm one up
  constexpr int kSubmissions = 32;
  constexpr int kSenders = 16;
  int64_t checked = 0;
  for (auto _ : state) {
    std::atomic<int> next{0};
    std::atomic<int> answered{0};
    std::vector<std::thread> senders;
    for (int i = 0; i < kSenders; ++i) {
      senders.emplace_back([&] {
        while (next.fetch_add(1) < kSubmissions) {
          if (pool.Check(ClaimOf(climb)).verdict == backend::ReplayVerdict::Verified) ++answered;
        }
      });
    }
    for (std::thread& t : senders) t.join();
    checked += answered.load();
  }
  state.SetItemsProcessed(checked);
}
BENCHMARK(PoolOfFourVerifiers)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
}  // namespace handhold

BENCHMARK_MAIN();
