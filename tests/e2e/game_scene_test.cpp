// The game scene as the game builds it: what stands where, the background by environment, and the
// pieces that ride with the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "climber/player_controller.h"
#include "content/game/game_scene_layout.h"
#include "core/main.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "game_scene_fixture.h"
#include "scenery/background_manager.h"
#include "scenery/background_plane.h"

namespace handhold {
namespace {

using GameScene = test::GameSceneFixture;

TEST_F(GameScene, TheRunControllerDrivesTheClimberOfTheSceneInTheModeAsked) {
  StartGame("Infinite");
  EXPECT_EQ(Main::instance->currentGameMode, GameMode::Infinite);
  // StartGame wrote its default summit of 100 m into this static before the content started, so
  // the infinite value here can only have come from starting in the endless mode.
  EXPECT_TRUE(std::isinf(GameManager::mountainHeight));
  EXPECT_TRUE(gm->gameActive);
  EXPECT_EQ(pc->gameManager.Get(), gm);
  EXPECT_EQ(pc->GetTransform().Position().y, GameSceneLayout::kClimberStart.y);
  ASSERT_NE(gm->playerController.Get(), nullptr);
  EXPECT_TRUE(gm->playerController->allowedToMove);
  // The two log checks cover the wiring as the scene reports it, beside the references compared
  // above.
  EXPECT_FALSE(t.Log().Contains(spdlog::level::err, "GameManager lacks"));
  EXPECT_FALSE(t.Log().Contains(spdlog::level::err, "lacks controlledCharacter"));
}

TEST_F(GameScene, TheKillAreasAndTheSpawnerAnchorStayOutsideTheViewAsItClimbs) {
  StartGame("Infinite");
  engine::Engine& e = t.GetEngine();
  engine::Camera* camera = engine::Camera::Main(e);
  ASSERT_NE(camera, nullptr);
  engine::SceneObject* floor = e.Find("Floor");
  ASSERT_NE(floor, nullptr);
  // The reference is taken before the climb, so it can be tested afterwards even if the object is
  // destroyed on the way, when the raw pointer would dangle.
  const engine::Ref<engine::SceneObject> floorRef(floor);

  // Climb 40 m with the debug key: the bottom kill area sweeps past the floor on the way.
  t.KeyDown(engine::Key::Up);
  // One second with the key held must gain more than 35 m. The second one, with the key up, comes
  // before the camera is compared with the climber to within 0.1 m.
  t.StepSeconds(1);
  t.KeyUp(engine::Key::Up);
  t.StepSeconds(1);
  EXPECT_GT(pc->climbedHeight, 35);
  EXPECT_TRUE(floorRef) << "kill areas leave the floor alone";

  const engine::Vec3 view = camera->GetTransform().Position();
  const float half = camera->orthographicSize;
  const float halfWidth = half * camera->Aspect();
  EXPECT_NEAR(view.y, pc->GetTransform().Position().y + GameSceneLayout::kCameraFollowOffset.y,
              0.1f);
  // A missing object fails the test here and yields the origin, so the checks below still run
  // without a null dereference.
  auto at = [&](const char* name) {
    engine::SceneObject* object = e.Find(name);
    EXPECT_NE(object, nullptr) << name;
    return object != nullptr ? object->GetTransform().Position() : engine::Vec3{};
  };
  EXPECT_GT(at("SpawnerAnchor").y, view.y + half) << "above the top edge";
  // Positions are centres, so half the size gives the edge that faces the view; that edge must lie
  // strictly outside it.
  EXPECT_LT(at("KillAreaBottom").y + GameSceneLayout::kKillAreaBottomSize.y / 2, view.y - half);
  EXPECT_LT(at("KillAreaLeft").x + GameSceneLayout::kKillAreaSideSize.x / 2, view.x - halfWidth);
  EXPECT_GT(at("KillAreaRight").x - GameSceneLayout::kKillAreaSideSize.x / 2, view.x + halfWidth);
}

TEST_F(GameScene, TheFaceRunsFromDirtThroughIceAndSnowToSkyOnATimedClimb) {
  StartGame("FixedHeight", 250);  // ice from 100 m, snow from 180 m
  BackgroundManager* background = gm->backgroundManager.Get();
  ASSERT_NE(background, nullptr);
  t.KeyDown(engine::Key::Up);
  // Stopping just past 240 m keeps the climber short of the 250 m summit. The limit is 1200 ticks,
  // 20 seconds of play.
  ASSERT_TRUE(t.StepUntil([&] { return pc->climbedHeight > 240; }, 60 * 20));
  t.KeyUp(engine::Key::Up);
  // The environments of the heights the face has shown, bottom to top.
  std::vector<MountainEnvironment> environments;
  for (const SavedBackgroundData& record : background->textureHistory) {
    // Only neighbours are merged: Dirt, Dirt, DirtToIce becomes Dirt, DirtToIce. An environment
    // that came back later would be listed twice and fail the comparison.
    if (environments.empty() || environments.back() != record.environment)
      environments.push_back(record.environment);
  }
  using E = MountainEnvironment;
  EXPECT_EQ(environments,
            (std::vector<E>{E::Dirt, E::DirtToIce, E::Ice, E::IceToSnow, E::Snow, E::Sky}));
}

TEST_F(GameScene, TheBackgroundsPiecesCoverTheViewAsItClimbs) {
  StartGame("Infinite");
  BackgroundManager* background = gm->backgroundManager.Get();
  ASSERT_NE(background, nullptr);
  engine::Camera* camera = engine::Camera::Main(t.GetEngine());
  ASSERT_NE(camera, nullptr);
  const auto ExpectCovered = [&] {
    // The extremes start inverted so the first piece replaces both; with no pieces at all, both
    // expectations fail.
    float bottom = 1e9f, top = -1e9f;
    for (const auto& plane : background->backgroundPlaneList) {
      const float y = plane->GetTransform().Position().y;
      bottom = std::min(bottom, y - BackgroundManager::kPieceHeight / 2);
      top = std::max(top, y + BackgroundManager::kPieceHeight / 2);
    }
    const float view = camera->GetTransform().Position().y;
    // Near the start the view can reach below the ground, where no background is needed: with the
    // ground at 0 and the view's edge at -3, pieces down to 0 are enough.
    EXPECT_LE(bottom, std::max(view - camera->orthographicSize, GameSceneLayout::kGroundTop));
    EXPECT_GE(top, view + camera->orthographicSize);
  };
  ExpectCovered();
  t.KeyDown(engine::Key::Up);
  // Checking every half second, not just at the end, also catches a piece that arrives late.
  for (int step = 0; step < 5; ++step) {
    t.StepSeconds(0.5);
    ExpectCovered();
  }
  t.KeyUp(engine::Key::Up);
  // Going down reverses the demand: pieces must now be in place at the lower edge, over heights
  // the view had already left.
  t.KeyDown(engine::Key::Down);
  for (int step = 0; step < 5; ++step) {
    t.StepSeconds(0.5);
    ExpectCovered();
  }
  t.KeyUp(engine::Key::Down);
}

}  // namespace
}  // namespace handhold
