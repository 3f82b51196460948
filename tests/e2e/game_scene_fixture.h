// GameSceneFixture: the game as it starts, headless: platform services with an empty data
// directory, the content registered, "MainGameInstance" loaded and "GameScene" entered in a
// chosen mode, exactly as the executable's start-up does it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "climber/player_character.h"
#include "content/scenes/content_registry.h"
#include "engine/input/input_script.h"
#include "engine/platform/manual_clock.h"
#include "engine/services/platform_services.h"
#include "mountain/game_manager.h"
#include "support/run_fixture.h"
#include "support/test_engine.h"

namespace handhold::test {

class GameSceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetClassWideState();
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() / ("handhold_scene_" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    ResetClassWideState();
  }

  // Starts the game on "GameScene" with a summit of `summit`, with the input script from its
  // first tick on and the clocks at `now` (its date seeds the mountain), and runs that tick.
  void StartGame(const std::string& mode, float summit = 100, const std::string& script = "",
                 engine::TimePoint now = {}) {
    GameManager::mountainHeight = summit;
    engine::Engine& e = t.GetEngine();
    auto& services = e.System<engine::PlatformServices>();
    services.dataDirectory = engine::DataDirectory(dir);
    services.clock = std::make_shared<engine::ManualClock>(now);
    std::string error;
    ASSERT_TRUE(StartContent(e, {.scene = "GameScene", .mode = mode}, &error)) << error;
    if (!script.empty()) {
      engine::InputScriptParse parsed = engine::ParseInputScript(script);
      ASSERT_TRUE(parsed.Ok());
      t.GetInput().PlayScript(std::move(parsed.script));
    }
    t.Step();
    gm = e.FindComponent<GameManager>();
    ASSERT_NE(gm, nullptr);
    pc = gm->Player();
    ASSERT_NE(pc, nullptr);
  }

  std::filesystem::path dir;
  engine::test::TestEngine t;
  GameManager* gm = nullptr;
  PlayerCharacter* pc = nullptr;
};

}  // namespace handhold::test
