// TerrainFixture: a headless engine with the start-up root, a run's cast as the game scene wires
// it (climber, input, run controller) and the terrain: its templates and the terrain spawner with
// its kill area on a view the test moves. The climber rests with its hands down, so its climbed
// height is whatever a test sets. The clock is noon on 15 March 2024, so every run seeds from base
// seed 151800.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "climber/climber_builder.h"
#include "climber/player_character.h"
#include "climber/player_controller.h"
#include "climber/swipe_input_manager.h"
#include "core/main_game_instance_fixture.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "mountain/difficult_terrain.h"
#include "mountain/difficult_terrain_spawner.h"
#include "mountain/game_manager.h"
#include "mountain/spawn_log.h"
#include "mountain/terrain_templates.h"

namespace handhold::test {

class TerrainFixture : public MainGameInstanceFixture {
 protected:
  void SetUp() override {
    MainGameInstanceFixture::SetUp();
    main = Launch();
    ASSERT_NE(main, nullptr);
  }
  void TearDown() override {
    GameManager::mountainHeight = 100;
    GameManager::difficultyLevel = 1;
    DifficultTerrainSpawner::playerCharacter = {};
    MainGameInstanceFixture::TearDown();
  }

  // Builds the cast; the run starts (seeding the generators) and the spawner takes its first
  // step on the first tick, which the test runs.
  void Begin(GameMode mode, float summit = 100) {
    main->currentGameMode = mode;
    GameManager::mountainHeight = summit;
    engine::Engine& e = t.GetEngine();
    templates = RegisterTerrainTemplates(e);
    e.Build([&] {
      pc = &BuildClimber(e);
      engine::SceneObject& inputObject = t.Create("PlayerController");
      inputObject.AddComponent<SwipeInputManager>();
      auto& controller = inputObject.AddComponent<PlayerController>();
      controller.controlledCharacter = pc;
      view = &t.Create("View");
      spawner = &BuildDifficultTerrainSpawner(e, templates, *view);
      gm = &t.Add<GameManager>("GameManager");
      gm->playerController = &controller;
      gm->terrainSpawner = spawner;
    });
  }

  // Sets the climbed height and runs one frame.
  void ClimbTo(float height) {
    pc->climbedHeight = height;
    t.Step();
  }

  // The live pieces the spawner made, oldest first.
  std::vector<DifficultTerrain*> Pieces() {
    std::vector<DifficultTerrain*> out;
    for (const auto& ref : spawner->terrainObjects) {
      engine::SceneObject* object = ref.Get();
      if (object == nullptr || object->IsDestroyRequested()) continue;
      if (auto* piece = object->GetComponent<DifficultTerrain>()) out.push_back(piece);
    }
    return out;
  }
  std::vector<SpawnLogEntry> TerrainLog() {
    std::vector<SpawnLogEntry> out;
    for (const SpawnLogEntry& entry : SpawnLog::Of(t.GetEngine()).Entries()) {
      if (entry.kind == "terrain") out.push_back(entry);
    }
    return out;
  }

  static float Bottom(const DifficultTerrain& piece) { return piece.GetTransform().Position().y; }
  static float Height(const DifficultTerrain& piece) { return piece.GetTransform().LocalScale().y; }

  Main* main = nullptr;
  TerrainTemplates templates;
  PlayerCharacter* pc = nullptr;
  engine::SceneObject* view = nullptr;
  DifficultTerrainSpawner* spawner = nullptr;
  GameManager* gm = nullptr;
};

}  // namespace handhold::test
