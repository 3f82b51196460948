// SpawnFixture: a headless engine with the start-up root and a run's cast as the game scene wires
// it, plus the mountain: the templates, the wind beside a still view and the object spawner on an
// anchor the test places. Tests pick the mode, the summit and the spawner's height, then Begin().
// The clock is noon on 15 March 2024, so every run seeds from base seed 151800.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "climber/climber_builder.h"
#include "climber/player_character.h"
#include "climber/player_controller.h"
#include "climber/swipe_input_manager.h"
#include "core/main_game_instance_fixture.h"
#include "core/simple_timer.h"
#include "engine/core/engine.h"
#include "mountain/coin.h"
#include "mountain/game_manager.h"
#include "mountain/mountain_templates.h"
#include "mountain/object_spawner.h"
#include "mountain/spawn_log.h"
#include "mountain/wind.h"

namespace handhold::test {

class SpawnFixture : public MainGameInstanceFixture {
 protected:
  static constexpr engine::Vec3 kClimberFarBelow{0, -200, 0};

  void SetUp() override {
    MainGameInstanceFixture::SetUp();
    main = Launch();
    ASSERT_NE(main, nullptr);
  }
  void TearDown() override {
    GameManager::mountainHeight = 100;
    GameManager::difficultyLevel = 1;
    Coin::powerup_CoinBoostActive = false;
    MainGameInstanceFixture::TearDown();
  }

  // Builds the cast and runs the tick that starts the first run. The climber stands far below
  // the spawner unless a test moves it, so nothing falls on it by chance.
  void Begin(GameMode mode, float summit = 100, float spawnerY = 10) {
    main->currentGameMode = mode;
    GameManager::mountainHeight = summit;
    engine::Engine& e = t.GetEngine();
    templates = RegisterMountainTemplates(e, {});
    e.Build([&] {
      pc = &BuildClimber(e);
      pc->startPos = kClimberFarBelow;
      pc->GetTransform().SetPosition(kClimberFarBelow);
      engine::SceneObject& inputObject = t.Create("PlayerController");
      inputObject.AddComponent<SwipeInputManager>();
      controller = &inputObject.AddComponent<PlayerController>();
      controller->controlledCharacter = pc;

      engine::SceneObject& view = t.Create("View");
      wind = &BuildWind(e, view, nullptr);
      engine::SceneObject& anchor = t.Create("SpawnerAnchor");
      anchor.GetTransform().SetPosition({0, spawnerY, 0});
      spawner = &BuildObjectSpawner(anchor, templates, wind);

      gm = &t.Add<GameManager>("GameManager");
      gm->playerController = controller;
      gm->spawner = spawner;
    });
    t.Step();
  }

  SimpleTimer& RockTimer() { return *spawner->rockSpawnTimer; }
  SimpleTimer& BirdTimer() { return *spawner->birdSpawnTimer; }
  SimpleTimer& CoinTimer() { return *spawner->coinSpawnTimer; }
  SimpleTimer& HerbTimer() { return *spawner->herbSpawnTimer; }
  SimpleTimer& PowerupSpawnTimer() { return *spawner->powerupSpawnTimer; }
  SimpleTimer& WindTimer() { return *spawner->windTimer; }

  const std::vector<SpawnLogEntry>& Spawns() { return SpawnLog::Of(t.GetEngine()).Entries(); }
  // The logged spawns of one kind.
  std::vector<SpawnLogEntry> SpawnsOf(const std::string& kind) {
    std::vector<SpawnLogEntry> out;
    for (const SpawnLogEntry& entry : Spawns()) {
      if (entry.kind == kind) out.push_back(entry);
    }
    return out;
  }
  // The live objects the spawner made that carry a T.
  template <class T>
  std::vector<T*> Live() {
    std::vector<T*> out;
    for (const auto& ref : spawner->spawnedObjects) {
      engine::SceneObject* object = ref.Get();
      if (object == nullptr || object->IsDestroyRequested()) continue;
      if (T* component = object->GetComponent<T>()) out.push_back(component);
    }
    return out;
  }

  Main* main = nullptr;
  MountainTemplates templates;
  PlayerCharacter* pc = nullptr;
  PlayerController* controller = nullptr;
  Wind* wind = nullptr;
  ObjectSpawner* spawner = nullptr;
  GameManager* gm = nullptr;
};

}  // namespace handhold::test
