// What the mountain's objects cost and how fast a whole run simulates without drawing:
//
//   SpawnerTick/difficulty/extra  one tick of the object spawner's world: its six countdowns,
//                        the wind, the rocks falling and birds flying across with their physics
//                        and contact scans, the pickups turning and spinning, and what leaves
//                        the view as it climbs removed as the kill areas do; the population is
//                        first brought to its steady state (a minute of play), plus `extra` pickups
//                        and birds that ride along in the view.
//   HeadlessRun          ticks per second of the game scene of an endless climb with a scripted
//                        climber climbing hand over hand, as --headless runs it: no renderer.
//
// Run: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy bench_mountain
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "content/scenes/content_registry.h"
#include "core/main.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/manual_clock.h"
#include "engine/services/platform_services.h"
#include "mountain/game_manager.h"
#include "mountain/kill_area.h"
#include "mountain/mountain_templates.h"
#include "mountain/object_spawner.h"
#include "mountain/wind.h"

namespace handhold {
namespace {

// The view climbs at a steady climber's pace, so pickups pass under it into the kill area and
// the population stays what a run has.
constexpr float kClimbPerTick = 2.0f / 60;
constexpr uint16_t kDefaultCategory = 0x0001;
constexpr uint16_t kKillAreaCategory = 0x0004;

// The spawner's world as the game scene lays it out around a view rising from the origin.
struct SpawnerWorld {
  engine::Engine engine;
  engine::SceneObject* view = nullptr;
  ObjectSpawner* spawner = nullptr;
  float climbPerTick = kClimbPerTick;

  SpawnerWorld(float difficulty, int extra) {
    GameManager::difficultyLevel = difficulty;
    GameManager::mountainHeight = std::numeric_limits<float>::infinity();
    Main::SetRandomiserBaseSeed(151800.0f);
    Main::SetRandomiserSeedOffset("Infinite");
    const MountainTemplates templates = RegisterMountainTemplates(engine, {});
    view = &engine.CreateObject("View");
    AddKillArea(*view, {0, -15, 0}, {60, 6});
    AddKillArea(*view, {-18, 0, 0}, {4, 60});
    AddKillArea(*view, {18, 0, 0}, {4, 60});
    Wind& wind = BuildWind(engine, *view, nullptr);
    engine::SceneObject& anchor = engine.CreateObject("SpawnerAnchor", view);
    anchor.GetTransform().SetLocalPosition({0, 10, 0});
    spawner = &BuildObjectSpawner(anchor, templates, &wind);
    spawner->StartSpawning();
    for (int i = 0; i < 3600; ++i) Tick();
    // Extra objects in the view: pickups turning where they stand and birds flying across and on.
    // The view then holds still, so they stay in it for the whole measurement.
    if (extra > 0) climbPerTick = 0;
    for (int i = 0; i < extra; ++i) {
      const float y =
          view->GetTransform().Position().y - 6 + 12.0f * static_cast<float>(i % 24) / 24;
      const float x = -3.0f + 3.0f * static_cast<float>(i % 3);
      const char* kinds[] = {MountainTemplates::kCoin, MountainTemplates::kHerb,
                             MountainTemplates::kPowerup, MountainTemplates::kBird};
      engine.Instantiate(kinds[i % 4], nullptr, engine::Vec3{x, y, 0});
    }
  }
  ~SpawnerWorld() {
    GameManager::difficultyLevel = 1;
    GameManager::mountainHeight = 100;
  }

  void Tick() {
    view->GetTransform().Translate({0, climbPerTick, 0});
    engine.Tick();
  }

  // A kill area as the game scene makes one: a kinematic trigger riding with the view, in a
  // category of its own that meets only ordinary shapes, so kill areas never remove each other.
  void AddKillArea(engine::SceneObject& parent, engine::Vec3 at, engine::Vec2 size) {
    engine::SceneObject& area = engine.CreateObject("KillArea", &parent);
    area.GetTransform().SetLocalPosition(at);
    area.AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
    auto& shape = area.AddComponent<engine::BoxCollider>(size);
    shape.SetTrigger(true);
    shape.SetCollisionFilter(kKillAreaCategory, kDefaultCategory);
    area.AddComponent<KillArea>();
  }

  int Alive() {
    int alive = 0;
    for (const auto& ref : spawner->spawnedObjects) alive += ref ? 1 : 0;
    return alive;
  }
};

void SpawnerTick(benchmark::State& state) {
  SpawnerWorld world(static_cast<float>(state.range(0)), static_cast<int>(state.range(1)));
  const int aliveAtStart = world.Alive();
  for (auto _ : state) world.Tick();
  state.counters["spawnedAliveAtStart"] = aliveAtStart;
  state.counters["spawnedAliveAtEnd"] = world.Alive();
}
BENCHMARK(SpawnerTick)
    ->ArgNames({"difficulty", "extra"})
    ->Args({1, 0})
    ->Args({6, 0})
    ->Args({1, 200})
    ->Args({6, 200})
    ->Unit(benchmark::kMicrosecond);

// One finger climbing hand over hand, resting between pulls, for as long as asked.
std::string ClimbingInput(int pulls) {
  std::string out;
  constexpr int kSteps = 8;
  for (int pull = 0; pull < pulls; ++pull) {
    for (int hand = 0; hand < 2; ++hand) {
      const int x = hand == 0 ? 800 : 280;
      int tick = 30 + pull * (2 * (kSteps + 3) + 90) + hand * (kSteps + 3);
      int y = 1100;
      out += fmt::format("{} touch down 0 {} {}\n", tick, x, y);
      for (int step = 0; step < kSteps; ++step) {
        y -= 54;
        out += fmt::format("{} touch move 0 {} {}\n", ++tick, x, y);
      }
      out += fmt::format("{} touch up 0 {} {}\n", ++tick, x, y);
    }
  }
  return out;
}

void HeadlessRun(benchmark::State& state) {
  constexpr int kTicks = 6000;  // 100 s of play
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<engine::Engine>();
    auto& services = game->System<engine::PlatformServices>();
    services.headless = true;
    services.clock = std::make_shared<engine::ManualClock>(engine::TimePoint{});
    game->System<engine::Input>().SetScreenSize(1080, 1920);
    std::string error;
    if (!StartContent(*game, {.scene = "GameScene", .mode = "Infinite"}, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    game->System<engine::Input>().PlayScript(engine::ParseInputScript(ClimbingInput(50)).script);
    state.ResumeTiming();
    for (int i = 0; i < kTicks; ++i) game->Tick();
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kTicks);
  state.counters["ticksPerSecond"] = benchmark::Counter(
      static_cast<double>(state.iterations() * kTicks), benchmark::Counter::kIsRate);
}
BENCHMARK(HeadlessRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace handhold

BENCHMARK_MAIN();
