// RunFixture: the fixture every test of a run builds on (the climber's, the mountain's, the
// scenery's). It is the start-up root as the game makes it (Main, PauseManager and the loading
// cover from "MainGameInstance", a fixed clock at noon on 15 March 2024 UTC, so every run seeds
// from base seed 151800, and an empty data directory), plus Begin(), which builds a run's cast the
// way the game scene wires it and runs the tick that starts the run:
//
//   Begin(GameMode::Infinite, 100, {.objectSpawner = true});
//   t.StepSeconds(6);
//   EXPECT_FALSE(SpawnLog::Of(t.GetEngine()).Entries().empty());
//
// Every subsystem's class-wide references and flags go back to their defaults before and after
// each test (ResetClassWideState), so no test sees another's run.
#pragma once

#include <gtest/gtest.h>

#include "climber/climber_builder.h"
#include "climber/climber_references.h"
#include "climber/player_character.h"
#include "climber/player_controller.h"
#include "climber/swipe_input_manager.h"
#include "core/core_references.h"
#include "core/main_game_instance_fixture.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "mountain/difficult_terrain_spawner.h"
#include "mountain/game_manager.h"
#include "mountain/mountain_references.h"
#include "mountain/mountain_templates.h"
#include "mountain/object_spawner.h"
#include "mountain/powerup_timer.h"
#include "mountain/terrain_templates.h"
#include "mountain/wind.h"
#include "scenery/background_builder.h"
#include "scenery/background_manager.h"
#include "scenery/scenery_references.h"

namespace handhold::test {

// Every class-wide reference and flag of the core, the climber, the scenery and the mountain back
// to what a fresh process has.
inline void ResetClassWideState() {
  ResetCoreReferences();
  ResetClimberReferences();
  ResetSceneryReferences();
  ResetMountainReferences();
}

// The pieces of a run a test wants beside the climber, its input and the run controller.
struct RunCast {
  bool climber = true;
  bool controller = true;
  // The object spawner on an anchor at this height, with the mountain's templates and the wind
  // beside a still view; the climber then starts far below it, so nothing falls on it by chance.
  bool objectSpawner = false;
  float spawnerY = 10;
  // The terrain spawner with its templates and its kill area on a view the test moves.
  bool terrain = false;
  // The game's background.
  bool background = false;
};

class RunFixture : public MainGameInstanceFixture {
 protected:
  static constexpr engine::Vec3 kClimberFarBelow{0, -200, 0};

  void SetUp() override {
    ResetClassWideState();
    MainGameInstanceFixture::SetUp();
    main = Launch();
    ASSERT_NE(main, nullptr);
  }
  void TearDown() override {
    MainGameInstanceFixture::TearDown();
    ResetClassWideState();
  }

  // Builds the cast in the mode and with the summit asked, then (unless step is false) runs the
  // tick that starts the first run.
  void Begin(GameMode mode, float summit = 100, RunCast cast = {}, bool step = true) {
    main->currentGameMode = mode;
    GameManager::mountainHeight = summit;
    engine::Engine& e = t.GetEngine();
    if (cast.objectSpawner) mountainTemplates = RegisterMountainTemplates(e, {});
    if (cast.terrain) terrainTemplates = RegisterTerrainTemplates(e);
    e.Build([&] {
      if (cast.climber) pc = &BuildClimber(e);
      if (pc != nullptr && cast.objectSpawner) {
        pc->startPos = kClimberFarBelow;
        pc->GetTransform().SetPosition(kClimberFarBelow);
      }
      if (cast.controller) {
        engine::SceneObject& inputObject = t.Create("PlayerController");
        inputObject.AddComponent<SwipeInputManager>();
        controller = &inputObject.AddComponent<PlayerController>();
        controller->controlledCharacter = pc;
      }
      if (cast.objectSpawner || cast.terrain) view = &t.Create("View");
      if (cast.objectSpawner) {
        wind = &BuildWind(e, *view, nullptr);
        engine::SceneObject& anchor = t.Create("SpawnerAnchor");
        anchor.GetTransform().SetPosition({0, cast.spawnerY, 0});
        spawner = &BuildObjectSpawner(anchor, mountainTemplates, wind);
      }
      if (cast.terrain) terrainSpawner = &BuildDifficultTerrainSpawner(e, terrainTemplates, *view);
      if (cast.background) background = &BuildBackground(e.ActiveScene());
      gm = &t.Add<GameManager>("GameManager");
      gm->playerController = controller;
      gm->spawner = spawner;
      gm->terrainSpawner = terrainSpawner;
      gm->backgroundManager = background;
    });
    if (step) t.Step();
  }

  PowerupTimer& Timer(PowerupType type) { return *gm->powerupTimers.at(type); }

  Main* main = nullptr;
  PlayerCharacter* pc = nullptr;
  PlayerController* controller = nullptr;
  GameManager* gm = nullptr;
  engine::SceneObject* view = nullptr;
  MountainTemplates mountainTemplates;
  Wind* wind = nullptr;
  ObjectSpawner* spawner = nullptr;
  TerrainTemplates terrainTemplates;
  DifficultTerrainSpawner* terrainSpawner = nullptr;
  BackgroundManager* background = nullptr;
};

}  // namespace handhold::test
