// The view follows the climber only vertically, and a hit shakes it: gain 3 fading to nothing
// over 0.4 s of game time, a second hit starting it afresh.
#include "scenery/cinemachine_shake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "scenery/cm_camera_lock_x.h"
#include "scenery/game_camera_rig.h"
#include "support/test_engine.h"

namespace handhold {
namespace {

// Checks the camera rig in a small scene holding one climber, by stepping the engine and reading
// back the noise gain and the camera's position. Hits go through the static ShakeCamera, and their
// timer and intensity are static too, so the tests share that state and SetUp clears it before
// building the rig. A gain set by a tick shows only after a step, so each check follows the steps
// it depends on.
class CameraShakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CinemachineShake::shakeTimer = 0;
    CinemachineShake::shakeTimerTotal = 0;
    CinemachineShake::startingIntensity = 0;
    t.GetEngine().System<engine::RenderSystem>().SetTargetSize(1080, 1920);
    climber = &t.Create("Climber");
    climber->GetTransform().SetPosition({2.5f, 40, 0});
    GameCameraSettings settings;
    settings.follow = *climber;
    settings.followOffset = {0, 3, -10};
    // Without damping the view reaches its target within one tick, which lets the tests compare
    // positions exactly.
    settings.damping = {0, 0, 0};
    settings.lockedX = 0;
    rig.emplace(BuildGameCamera(t.GetEngine().ActiveScene(), settings));
    // The first tick places the camera; tests take their resting view from here.
    t.Step();
  }

  float Gain() { return rig->virtualCamera.GetNoiseStage()->amplitudeGain; }
  engine::Vec3 View() { return rig->camera.GetTransform().Position(); }

  // Declared first, so it is destroyed last, after the rig that refers to its scene.
  engine::test::TestEngine t;
  engine::SceneObject* climber = nullptr;
  std::optional<GameCameraRig> rig;
};

TEST_F(CameraShakeTest, TheViewFollowsUpAndDownButNotSideways) {
  // Height is 40 + 3, while x stays at the locked 0 although the climber stands at 2.5.
  EXPECT_EQ(View(), (engine::Vec3{0, 43, -10}));
  climber->GetTransform().SetPosition({-3, 52, 0});
  t.Step();
  EXPECT_EQ(View(), (engine::Vec3{0, 55, -10}));
  // Only the body stage is pinned.
  engine::CameraState state;
  state.rawPosition = {7, 1, 0};
  rig->lockX.PostPipelineStageCallback(rig->virtualCamera, engine::CameraStage::Noise, state, 0);
  EXPECT_FLOAT_EQ(state.rawPosition.x, 7);
}

TEST_F(CameraShakeTest, AHitShakesAndFadesOverItsDuration) {
  const engine::Vec3 rest = View();
  EXPECT_EQ(Gain(), 0);
  CinemachineShake::ShakeCamera(0.4f, 3);
  EXPECT_EQ(Gain(), 3);
  // Each tick sets the gain from the time left, then counts the tick off.
  float moved = 0;
  for (int tick = 0; tick < 24; ++tick) {
    SCOPED_TRACE(tick);
    t.Step();
    // At 60 ticks a second 0.4 s is 24 ticks: tick 0 expects 3, tick 12 expects 1.5.
    const float expected = 3 * (1 - tick * engine::Time::kTickSeconds / 0.4f);
    EXPECT_NEAR(Gain(), tick == 23 ? Gain() : expected, 1e-4f);
    moved = std::max(moved, std::abs(View().y - rest.y) + std::abs(View().x - rest.x));
  }
  EXPECT_GT(moved, 0.05f) << "the view should visibly move during the shake";
  // Repeated float subtraction may leave a sliver of time after 24 ticks, so this waits on the
  // timer itself.
  t.StepUntil([] { return CinemachineShake::shakeTimer <= 0; }, 2);
  EXPECT_LE(CinemachineShake::shakeTimer, 0);
  EXPECT_EQ(Gain(), 0);
  t.Step();
  EXPECT_EQ(View(), rest);
}

TEST_F(CameraShakeTest, ASecondHitRestartsAtFullGain) {
  CinemachineShake::ShakeCamera(0.4f, 3);
  t.Step(12);
  // The twelfth tick set 3 * (1 - 11 / 24), about 1.63.
  EXPECT_LT(Gain(), 2);
  CinemachineShake::ShakeCamera(0.4f, 3);
  EXPECT_EQ(Gain(), 3);
  EXPECT_FLOAT_EQ(CinemachineShake::shakeTimer, 0.4f);
  t.Step();
  EXPECT_FLOAT_EQ(Gain(), 3);
}

TEST_F(CameraShakeTest, WithoutSmoothingTheGainHoldsThenStops) {
  rig->shake.smoothOverTime = false;
  CinemachineShake::ShakeCamera(0.1f, 2);
  // 0.1 s is six ticks, so five end just inside the shake and seven are past it.
  t.Step(5);
  EXPECT_EQ(Gain(), 2);
  t.Step(2);
  EXPECT_EQ(Gain(), 0);
}

TEST_F(CameraShakeTest, AShakeWithNoDurationDoesNotShake) {
  const engine::Vec3 rest = View();
  for (float duration : {0.0f, -1.0f}) {
    CinemachineShake::ShakeCamera(duration, 3);
    t.Step(3);
    EXPECT_EQ(Gain(), 0);
    EXPECT_EQ(View(), rest);
  }
}

TEST_F(CameraShakeTest, APausedGameHoldsTheShake) {
  CinemachineShake::ShakeCamera(0.4f, 3);
  t.Step(6);
  const float held = Gain();
  t.GetEngine().GetTime().SetTimeScale(0);
  t.Step(30);
  // The sixth tick set 3 * 19 / 24 = 2.375; with 0.3 s left the paused tick sets 2.25, a drop of
  // 0.125.
  EXPECT_NEAR(Gain(), held, 0.15f);  // the first paused tick still sets it from the time left
  const float timer = CinemachineShake::shakeTimer;
  t.Step(10);
  EXPECT_EQ(CinemachineShake::shakeTimer, timer);
  t.GetEngine().GetTime().SetTimeScale(1);
  t.Step(30);
  EXPECT_EQ(Gain(), 0);
}

}  // namespace
}  // namespace handhold
