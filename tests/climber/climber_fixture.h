// ClimberFixture: the shared run fixture with the game camera (16 units tall on a 1080 x 1920
// screen, so 120 pixels per unit), a run controller whose run is on, and a climber built the way
// the game scene builds it. The run controller sits on an inactive object, so only the climber's
// own calls reach it.
#pragma once

#include <utility>

#include "climber/hand.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/run_fixture.h"

namespace handhold::test {

class ClimberFixture : public RunFixture {
 protected:
  static constexpr float kPixelsPerUnit = 120;

  void SetUp() override {
    RunFixture::SetUp();
    engine::SceneObject& cameraObject = t.Create("Main Camera");
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 8;

    engine::SceneObject& gmObject = t.Create("GameManager");
    gmObject.SetActive(false);
    gameManager = &gmObject.AddComponent<GameManager>();
    gameManager->gameActive = true;

    pc = &BuildClimber(t.GetEngine());
    pc->gameManager = gameManager;
  }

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

  GameManager* gameManager = nullptr;
};

}  // namespace handhold::test
