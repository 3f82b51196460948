// The game scene as the game builds it: what stands where, the rock face by environment, and the
// pieces that ride with the view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "climber/player_controller.h"
#include "content/game/climbing_wall.h"
#include "content/game/game_scene_layout.h"
#include "core/main.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "game_scene_fixture.h"

namespace handhold {
namespace {

using GameScene = test::GameSceneFixture;

// StartGame has already run the first tick here, so the checks see a run in progress. The climber
// must still be at its starting height, and the manager and the climber must refer to each other.
TEST_F(GameScene, TheRunControllerDrivesTheClimberOfTheSceneInTheModeAsked) {
  StartGame("Infinite");
  EXPECT_EQ(Main::instance->currentGameMode, GameMode::Infinite);
  // An infinite height stands for a mountain without a summit.
  EXPECT_TRUE(std::isinf(GameManager::mountainHeight));
  EXPECT_TRUE(gm->gameActive);
  EXPECT_EQ(pc->gameManager.Get(), gm);
  EXPECT_EQ(pc->GetTransform().Position().y, GameSceneLayout::kClimberStart.y);
  ASSERT_NE(gm->playerController.Get(), nullptr);
  EXPECT_TRUE(gm->playerController->allowedToMove);
  EXPECT_FALSE(t.Log().Contains(spdlog::level::err, "GameManager lacks"));
  EXPECT_FALSE(t.Log().Contains(spdlog::level::err, "lacks controlledCharacter"));
}

// Positions are compared after a long climb, because at the start everything could be in place
// without following the view at all.
TEST_F(GameScene, TheKillAreasAndTheSpawnerAnchorStayOutsideTheViewAsItClimbs) {
  StartGame("Infinite");
  engine::Engine& e = t.GetEngine();
  engine::Camera* camera = engine::Camera::Main(e);
  ASSERT_NE(camera, nullptr);
  engine::SceneObject* floor = e.Find("Floor");
  ASSERT_NE(floor, nullptr);
  // The handle can be asked later whether the floor still exists, which the raw pointer could not
  // tell once the object is destroyed.
  const engine::Ref<engine::SceneObject> floorRef(floor);

  // Climb 40 m with the debug key: the bottom kill area sweeps past the floor on the way.
  t.KeyDown(engine::Key::Up);
  t.StepSeconds(1);
  t.KeyUp(engine::Key::Up);
  t.StepSeconds(1);
  // The limit sits below the expected 40 m to leave slack for the ticks on which the key goes down
  // and up.
  EXPECT_GT(pc->climbedHeight, 35);
  EXPECT_TRUE(floorRef) << "kill areas leave the floor alone";

  const engine::Vec3 view = camera->GetTransform().Position();
  // The orthographic size is half the height of the view, so the aspect ratio turns it into half
  // the width.
  const float half = camera->orthographicSize;
  const float halfWidth = half * camera->Aspect();
  EXPECT_NEAR(view.y, pc->GetTransform().Position().y + GameSceneLayout::kCameraFollowOffset.y,
              0.1f);
  // A missing object fails the test by name and yields the origin, so the remaining lines never
  // follow a null pointer.
  auto at = [&](const char* name) {
    engine::SceneObject* object = e.Find(name);
    EXPECT_NE(object, nullptr) << name;
    return object != nullptr ? object->GetTransform().Position() : engine::Vec3{};
  };
  EXPECT_GT(at("SpawnerAnchor").y, view.y + half) << "above the top edge";
  // Positions are centres: half the size is added to get the edge that faces the view, and that
  // edge must lie outside it.
  EXPECT_LT(at("KillAreaBottom").y + GameSceneLayout::kKillAreaBottomSize.y / 2, view.y - half);
  EXPECT_LT(at("KillAreaLeft").x + GameSceneLayout::kKillAreaSideSize.x / 2, view.x - halfWidth);
  EXPECT_GT(at("KillAreaRight").x - GameSceneLayout::kKillAreaSideSize.x / 2, view.x + halfWidth);
}

TEST_F(GameScene, TheFaceRunsFromDirtThroughIceAndSnowToSkyOnATimedClimb) {
  StartGame("FixedHeight", 250);  // ice from 100 m, snow from 180 m
  const ClimbingWall* wall = t.GetEngine().FindComponent<ClimbingWall>();
  ASSERT_NE(wall, nullptr);
  std::vector<std::string> environments;
  for (int row = 0; row < wall->RowCount(); ++row) {
    std::string picture = ClimbingWall::PictureForRow(row, wall->bottomY, gm->iceLayerHeight,
                                                      gm->snowLayerHeight, 250);
    // Two cuts leave the environment: the fixed prefix goes, then everything from the last
    // underscore on. Underscores inside a name such as dirt_to_ice survive because rfind finds
    // only the last one.
    picture = picture.substr(std::string("backgrounds/background_").size());
    picture = picture.substr(0, picture.rfind('_'));
    // Only a change of environment is recorded, so one that came back higher up would appear twice
    // and fail the comparison.
    if (environments.empty() || environments.back() != picture) environments.push_back(picture);
  }
  EXPECT_EQ(environments,
            (std::vector<std::string>{"dirt", "dirt_to_ice", "ice", "ice_to_snow", "snow", "sky"}));
  // The rows reach past the summit.
  EXPECT_GT(wall->bottomY + ClimbingWall::kPieceHeight * wall->RowCount(), 250);
}

TEST_F(GameScene, OnlyTheRowsNearTheViewHoldTheirPictures) {
  StartGame("Infinite");
  ClimbingWall* wall = t.GetEngine().FindComponent<ClimbingWall>();
  ASSERT_NE(wall, nullptr);
  const int atStart = wall->LoadedRowCount();
  EXPECT_GE(atStart, 1);
  EXPECT_LE(atStart, 3);
  t.KeyDown(engine::Key::Up);
  t.StepSeconds(2.5);  // 100 m up
  t.KeyUp(engine::Key::Up);
  t.StepSeconds(1);
  // At least one row must stay loaded as well, or a wall that dropped everything would pass.
  EXPECT_GE(wall->LoadedRowCount(), 1);
  EXPECT_LE(wall->LoadedRowCount(), 3) << "the rows left behind gave theirs back";
}

}  // namespace
}  // namespace handhold
