// A climber who stops climbing: the view stands still while the spawner keeps placing pickups at
// one spot above it. The objects alive must stay bounded, and removing the oldest must keep the
// run a pure function of its script and date.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "climber/player_character.h"
#include "content/scenes/content_registry.h"
#include "engine/input/input_script.h"
#include "engine/platform/iso8601.h"
#include "engine/platform/manual_clock.h"
#include "engine/services/platform_services.h"
#include "mountain/game_manager.h"
#include "mountain/object_spawner.h"
#include "mountain/spawn_log.h"
#include "support/test_engine.h"

namespace handhold {
namespace {

constexpr int kMinutes = 2;

// The debug key takes the climber 20 m up, where it stays. Invulnerability keeps the rocks from
// ending the run, and a coin rain every ten seconds piles coins up in a minute.
std::string StalledScript() {
  std::string text = "1 key down Up\n31 key up Up\n";
  for (int tick = 40; tick < kMinutes * 3600; tick += 240) {
    text += std::to_string(tick) + " key press F3\n";
    if (tick % 600 == 40) text += std::to_string(tick + 1) + " key press F8\n";
  }
  return text;
}

struct StalledRun {
  uint64_t stateHash = 0;
  size_t mostLive = 0;
  size_t spawned = 0;
  float height = 0;
};

StalledRun Stall() {
  StalledRun run;
  std::random_device rd;
  const auto dir =
      std::filesystem::temp_directory_path() / ("handhold_stall_" + std::to_string(rd()));
  {
    engine::test::TestEngine t;
    engine::Engine& e = t.GetEngine();
    auto& services = e.System<engine::PlatformServices>();
    services.dataDirectory = engine::DataDirectory(dir);
    services.clock =
        std::make_shared<engine::ManualClock>(*engine::ParseIso8601("2026-12-23T10:00:00Z"));
    std::string error;
    EXPECT_TRUE(StartContent(e, {.scene = "GameScene", .mode = "Infinite"}, &error)) << error;
    engine::InputScriptParse script = engine::ParseInputScript(StalledScript());
    EXPECT_TRUE(script.Ok());
    t.GetInput().PlayScript(std::move(script.script));
    t.Step();
    const GameManager* gm = e.FindComponent<GameManager>();
    if (gm == nullptr || gm->spawner.Get() == nullptr) {
      ADD_FAILURE() << "no run controller with a spawner";
      return run;
    }
    const ObjectSpawner& spawner = *gm->spawner;
    for (int tick = 1; tick < kMinutes * 3600; ++tick) {
      t.Step();
      const auto live = std::count_if(spawner.spawnedObjects.begin(), spawner.spawnedObjects.end(),
                                      [](const auto& ref) { return static_cast<bool>(ref); });
      run.mostLive = std::max(run.mostLive, static_cast<size_t>(live));
    }
    EXPECT_TRUE(gm->gameActive) << "the stalled climber survived";
    for (const SpawnLogEntry& entry : SpawnLog::Of(e).Entries()) {
      if (entry.kind != "terrain" && entry.kind != "gust") ++run.spawned;
    }
    run.height = gm->Player()->climbedHeight;
    run.stateHash = e.HashState();
  }
  std::filesystem::remove_all(dir);
  return run;
}

TEST(StalledClimb, TheObjectsAliveStayBoundedAndTwoRunsEndInTheSameState) {
  const StalledRun first = Stall();
  const StalledRun second = Stall();
  GameManager::mountainHeight = 100;
  EXPECT_GT(first.spawned, ObjectSpawner::kMostLiveObjects) << "more were spawned than the bound";
  EXPECT_LE(first.mostLive, ObjectSpawner::kMostLiveObjects);
  EXPECT_NEAR(first.height, 20, 1) << "the climber stayed where the key left it";
  EXPECT_EQ(first.stateHash, second.stateHash);
  EXPECT_EQ(first.spawned, second.spawned);
  EXPECT_EQ(first.mostLive, second.mostLive);
}

}  // namespace
}  // namespace handhold
