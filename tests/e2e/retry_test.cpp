// A retry in the game scene (from the end-of-run screen) starts the same
// mountain as the first run, with the climber in sight: the view cuts back to the start instead of
// sweeping down the last climb, and a hit's shake moves the picture only, never where things
// appear.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "climber/climber_effects.h"
#include "climber/player_character.h"
#include "content/game/game_scene_layout.h"
#include "core/main.h"
#include "core/pause_manager.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/art_service.h"
#include "game_scene_fixture.h"
#include "mountain/spawn_log.h"
#include "ui_press.h"

namespace handhold {
namespace {

using Retry = test::GameSceneFixture;

// Ends the run now, waits out the game-over delay and the screen's arrival, and taps retry, as a
// player would.
void DieAndRetry(engine::test::TestEngine& t, GameManager& gm, PlayerCharacter& pc) {
  pc.DoDamage(pc.maxHealth);
  ASSERT_FALSE(gm.gameActive);
  t.StepSeconds(GameManager::kGameOverDelaySeconds + 0.6);
  ASSERT_TRUE(test::PressControl(t, "RETRY THE CLIMB"));
  t.Step(3);
  ASSERT_TRUE(gm.gameActive);
}

TEST_F(Retry, AfterAClimbTheRetriedRunDrawsTheClimber) {
  auto renderer = engine::Renderer::Create({.width = 540, .height = 960, .headless = true});
  ASSERT_NE(renderer, nullptr);
  engine::Engine& e = t.GetEngine();
  e.System<engine::RenderSystem>().SetRenderer(renderer.get());
  ASSERT_GT(engine::ArtService::Of(e).Load(engine::ArtService::ContentDirectory() / "art", {}), 0);
  StartGame("Infinite");
  t.KeyDown(engine::Key::Up);
  t.StepSeconds(1.5);  // 60 m up
  t.KeyUp(engine::Key::Up);
  t.Step();
  ASSERT_GT(pc->climbedHeight, 50);
  DieAndRetry(t, *gm, *pc);
  t.StepSeconds(1);

  ASSERT_TRUE(pc->effects && pc->effects->look) << "the climber lost its pictures";
  const engine::SpriteRenderer* torso = pc->effects->look->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(torso, nullptr);
  auto& render = e.System<engine::RenderSystem>();
  render.Render(*renderer);
  const auto& commands = render.LastFrame().Commands();
  EXPECT_TRUE(std::any_of(commands.begin(), commands.end(), [&](const auto& c) {
    return c.texture == torso->sprite;
  })) << "the climber is not in the retried run's frame";
  const engine::Camera* camera = engine::Camera::Main(e);
  ASSERT_NE(camera, nullptr);
  EXPECT_NEAR(camera->GetTransform().Position().y,
              pc->GetTransform().Position().y + GameSceneLayout::kCameraFollowOffset.y, 0.01f);
  // The interface's text textures belong to this renderer: let go of it before it goes.
  render.SetRenderer(nullptr);
}

TEST_F(Retry, ARetryAfterHitsRepeatsTheFirstRunsSpawns) {
  StartGame("Infinite");
  // Each run: hits now and then (each shakes the view), the spawns of 25 s with their ticks from
  // the run's start.
  auto aRun = [&](uint64_t start) {
    for (int second = 0; second < 25; ++second) {
      if (second % 4 == 1) pc->DoDamage(5);
      t.StepSeconds(1);
    }
    std::vector<std::string> spawns;
    for (const SpawnLogEntry& entry : SpawnLog::Of(t.GetEngine()).Entries()) {
      if (entry.tick <= start) continue;
      spawns.push_back(fmt::format("{} {} {} {} {}", entry.tick - start, entry.kind,
                                   entry.position.x, entry.position.y, entry.detail));
    }
    return spawns;
  };
  const std::vector<std::string> first = aRun(0);
  ASSERT_TRUE(gm->gameActive) << "the idle climber must live through the run";
  pc->DoDamage(pc->maxHealth);
  t.StepSeconds(GameManager::kGameOverDelaySeconds + 0.2);
  // What the retry button does, between two ticks, so the retry's first tick is a whole one as the
  // first run's was.
  Main::pauseManager->HardUnpauseGame(false);
  gm->StartNewGame();
  const std::vector<std::string> retry = aRun(t.GetEngine().GetTime().TickCount());
  EXPECT_EQ(retry, first);
  for (const char* kind : {"rock", "coin", "herb"}) {
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [&](const std::string& s) {
      return s.find(kind) != std::string::npos;
    })) << kind;
  }
}

TEST_F(Retry, AHitShakesThePictureButNotTheSpawner) {
  StartGame("Infinite");
  t.StepSeconds(0.5);
  engine::SceneObject* anchor = t.GetEngine().Find("SpawnerAnchor");
  ASSERT_NE(anchor, nullptr);
  const engine::Camera* camera = engine::Camera::Main(t.GetEngine());
  ASSERT_NE(camera, nullptr);
  const engine::Vec3 still = anchor->GetTransform().Position();
  pc->DoDamage(10);
  bool shook = false;
  for (int i = 0; i < 20; ++i) {
    t.Step();
    shook = shook || camera->GetTransform().Position().x != 0;
    EXPECT_EQ(anchor->GetTransform().Position(), still);
  }
  EXPECT_TRUE(shook);
}

}  // namespace
}  // namespace handhold
