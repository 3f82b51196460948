// ClimberFixture: a headless engine with the game camera (16 units tall on a 1080 x 1920 screen,
// so 120 pixels per unit), a run controller whose run is on, and a climber built the way the game
// scene builds it. The run controller sits on an inactive object, so only the climber's own calls
// reach it.
#pragma once

#include <gtest/gtest.h>

#include "climber/climber_builder.h"
#include "climber/hand.h"
#include "climber/player_character.h"
#include "core/main.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "mountain/game_manager.h"
#include "support/test_engine.h"

namespace handhold::test {

class ClimberFixture : public ::testing::Test {
 protected:
  static constexpr float kPixelsPerUnit = 120;

  void SetUp() override {
    engine::SceneObject& cameraObject = t.Create("Main Camera");
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 8;

    engine::SceneObject& mainObject = t.Create("Main");
    mainObject.SetActive(false);
    main = &mainObject.AddComponent<Main>();
    Main::instance = main;

    engine::SceneObject& gmObject = t.Create("GameManager");
    gmObject.SetActive(false);
    gameManager = &gmObject.AddComponent<GameManager>();
    gameManager->gameActive = true;

    pc = &BuildClimber(t.GetEngine());
    pc->gameManager = gameManager;
  }
  void TearDown() override { Main::instance.Reset(); }

  Hand& Left() { return *pc->leftHand; }
  Hand& Right() { return *pc->rightHand; }
  void SetHandHeights(float left, float right) {
    for (auto [hand, y] : {std::pair{&Left(), left}, std::pair{&Right(), right}}) {
      engine::Vec3 p = hand->GetTransform().LocalPosition();
      hand->GetTransform().SetLocalPosition({p.x, y, 0});
    }
  }
  float Y() const { return pc->GetTransform().Position().y; }
  float BodyX() const { return pc->body->GetTransform().LocalPosition().x; }

  engine::test::TestEngine t;
  Main* main = nullptr;
  GameManager* gameManager = nullptr;
  PlayerCharacter* pc = nullptr;
};

}  // namespace handhold::test
