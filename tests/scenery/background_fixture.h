// BackgroundFixture: a headless engine with the start-up root, a run's cast as the game scene
// wires it (climber, input, run controller) and the game's background. The climber rests with
// its hands down, so its climbed height is whatever a test sets; each ClimbTo runs one frame, in
// which the background moves at most one piece.
#pragma once

#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "climber/climber_builder.h"
#include "climber/player_character.h"
#include "climber/player_controller.h"
#include "climber/swipe_input_manager.h"
#include "core/main_game_instance_fixture.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "mountain/game_manager.h"
#include "scenery/background_builder.h"
#include "scenery/background_manager.h"
#include "scenery/background_plane.h"

namespace handhold::test {

class BackgroundFixture : public MainGameInstanceFixture {
 protected:
  void SetUp() override {
    MainGameInstanceFixture::SetUp();
    main = Launch();
    ASSERT_NE(main, nullptr);
  }
  void TearDown() override {
    GameManager::mountainHeight = 100;
    GameManager::difficultyLevel = 1;
    BackgroundManager::playerCharacter = {};
    BackgroundManager::gameManager = {};
    MainGameInstanceFixture::TearDown();
  }

  // Builds the cast and runs the first frame, which starts the run and builds the background.
  void Begin(GameMode mode, float summit = 100) {
    main->currentGameMode = mode;
    GameManager::mountainHeight = summit;
    engine::Engine& e = t.GetEngine();
    e.Build([&] {
      pc = &BuildClimber(e);
      engine::SceneObject& inputObject = t.Create("PlayerController");
      inputObject.AddComponent<SwipeInputManager>();
      auto& controller = inputObject.AddComponent<PlayerController>();
      controller.controlledCharacter = pc;
      background = &BuildBackground(e.ActiveScene());
      gm = &t.Add<GameManager>("GameManager");
      gm->playerController = &controller;
      gm->backgroundManager = background;
    });
    t.Step();
  }

  void ClimbTo(float height) {
    pc->climbedHeight = height;
    t.Step();
  }

  BackgroundPlane& Plane(int i) { return *background->backgroundPlaneList[static_cast<size_t>(i)]; }
  static float HeightOf(const BackgroundPlane& plane) {
    return plane.GetTransform().LocalPosition().y;
  }
  // What each piece shows, by the height it stands at.
  std::map<float, std::pair<std::string, bool>> Showing() {
    std::map<float, std::pair<std::string, bool>> out;
    for (const auto& ref : background->backgroundPlaneList) {
      out[HeightOf(*ref)] = {ref->PictureName(), ref->Flipped()};
    }
    return out;
  }

  Main* main = nullptr;
  PlayerCharacter* pc = nullptr;
  GameManager* gm = nullptr;
  BackgroundManager* background = nullptr;
};

}  // namespace handhold::test
