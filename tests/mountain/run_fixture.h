// RunFixture: a headless engine with the start-up root (Main, PauseManager, loading cover) and the
// run's cast as the game scene wires it: a climber, the input driving it and the run controller.
// Each test picks the mode and the summit before Begin() creates the cast.
#pragma once

#include <gtest/gtest.h>

#include "climber/climber_builder.h"
#include "climber/player_character.h"
#include "climber/player_controller.h"
#include "climber/swipe_input_manager.h"
#include "core/main_game_instance_fixture.h"
#include "mountain/game_manager.h"
#include "mountain/powerup_timer.h"

namespace handhold::test {

class RunFixture : public MainGameInstanceFixture {
 protected:
  void SetUp() override {
    MainGameInstanceFixture::SetUp();
    main = Launch();
    ASSERT_NE(main, nullptr);
  }
  void TearDown() override {
    GameManager::mountainHeight = 100;
    GameManager::difficultyLevel = 1;
    MainGameInstanceFixture::TearDown();
  }

  // Creates the climber, the input and the run controller, and runs the tick that starts them.
  void Begin(GameMode mode, float summit = 100, bool withController = true,
             bool withClimber = true) {
    main->currentGameMode = mode;
    GameManager::mountainHeight = summit;
    engine::Engine& e = t.GetEngine();
    e.Build([&] {
      if (withClimber) pc = &BuildClimber(e);
      PlayerController* input = nullptr;
      if (withController) {
        engine::SceneObject& inputObject = t.Create("PlayerController");
        inputObject.AddComponent<SwipeInputManager>();
        input = &inputObject.AddComponent<PlayerController>();
        input->controlledCharacter = pc;
        controller = input;
      }
      gm = &t.Add<GameManager>("GameManager");
      gm->playerController = input;
    });
    t.Step();
  }

  PowerupTimer& Timer(PowerupType type) { return *gm->powerupTimers.at(type); }

  Main* main = nullptr;
  PlayerCharacter* pc = nullptr;
  PlayerController* controller = nullptr;
  GameManager* gm = nullptr;
};

}  // namespace handhold::test
