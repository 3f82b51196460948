/*
 * Runs virtual cameras in a test engine and checks what CameraBrain writes to the main camera. On
 * each tick the brain picks a live virtual camera, whose follow, lens and noise stages produce a
 * state that extensions may alter, and the result lands on the Camera's transform and size. The
 * fixture sets up one camera following a target, so most expectations derive from the target
 * position plus the offset (0, 3, -10).
 */
#include "engine/camera/virtual_camera.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_extension.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "support/test_engine.h"

namespace engine {
namespace {

// Pins x after the follow stage and records the stages it saw, as the game's lock-x does.
class LockX : public CameraExtension {
 public:
  float xPosition = 10;
  std::vector<CameraStage> seen;
  void PostPipelineStageCallback(VirtualCamera&, CameraStage stage, CameraState& state,
                                 float) override {
    seen.push_back(stage);
    // Changing the position at the Body stage lets the later noise still act on top of it.
    if (stage == CameraStage::Body) state.rawPosition.x = xPosition;
  }
};

class VirtualCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneObject& main = t.Create("Main Camera");
    camera = &main.AddComponent<Camera>();
    brain = &main.AddComponent<CameraBrain>();
    target = &t.Create("Climber");
    target->GetTransform().SetPosition({1, 2, 0});
    vcam = &t.Add<VirtualCamera>("Virtual Camera");
    vcam->follow = Ref<SceneObject>(target);
    vcam->lens.orthographicSize = 8;
    // Only y is damped; x and z lock on at once, which several tests rely on.
    vcam->AddFollowStage({.followOffset = {0, 3, -10}, .damping = {0, 1, 0}});
  }
  Vec3 CameraPosition() const { return camera->GetTransform().Position(); }

  // The engine owns the scene objects; the pointers below merely refer into it and are filled by
  // SetUp for each test.
  test::TestEngine t;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
  SceneObject* target = nullptr;
  VirtualCamera* vcam = nullptr;
};

TEST_F(VirtualCameraTest, BrainPutsTheFollowedViewOnTheMainCameraWithDampingPerAxis) {
  t.Step();
  EXPECT_EQ(CameraBrain::LiveVirtualCamera(t.GetEngine()), vcam);
  EXPECT_EQ(CameraPosition(), Vec3(1, 5, -10)) << "the first tick starts on the target";
  EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
  EXPECT_EQ(vcam->GetTransform().Position(), Vec3(1, 5, -10));

  target->GetTransform().SetPosition({4, 12, 0});
  t.Step();
  EXPECT_FLOAT_EQ(CameraPosition().x, 4) << "no damping on x";
  EXPECT_GT(CameraPosition().y, 5);
  EXPECT_LT(CameraPosition().y, 6) << "y damped over a second";
  // Together with the step above this makes 60 ticks, one second. The gap from 5 to 15 has then
  // shrunk to 1 %, which puts y at 14.9.
  t.Step(59);
  EXPECT_NEAR(CameraPosition().y, 15 - 0.1f, 0.01f) << "99 % of the 10 units after a second";

  vcam->lens.orthographicSize = 4;  // zooming in through the lens
  t.Step();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 4);
}

TEST_F(VirtualCameraTest, ExtensionsAdjustTheStateAfterEachStage) {
  auto& lock = vcam->GetObject().AddComponent<LockX>();
  t.Step();
  EXPECT_EQ(lock.seen,
            (std::vector<CameraStage>{CameraStage::Body, CameraStage::Lens, CameraStage::Noise}));
  target->GetTransform().SetPosition({-3, 40, 0});
  // Two seconds leave 0.01 % of the 38 unit gap on y, about 0.004, inside the tolerance.
  t.Step(120);
  EXPECT_FLOAT_EQ(CameraPosition().x, 10) << "x stays pinned";
  EXPECT_NEAR(CameraPosition().y, 43, 0.01f) << "y follows";
  lock.SetEnabled(false);
  t.Step();
  EXPECT_FLOAT_EQ(CameraPosition().x, -3);
}

TEST_F(VirtualCameraTest, NoiseShakesTheViewWithoutMovingTheFollowedPosition) {
  NoiseStage& noise = vcam->AddNoiseStage({.amplitudeGain = 0});
  t.Step(2);
  EXPECT_EQ(CameraPosition(), Vec3(1, 5, -10)) << "gain 0 is still";
  noise.amplitudeGain = 3;
  float largest = 0;
  for (int i = 0; i < 60; ++i) {
    t.Step();
    const Vec3 offset = CameraPosition() - Vec3(1, 5, -10);
    largest = std::max({largest, std::abs(offset.x), std::abs(offset.y)});
    // The shake reaches the main camera alone. If it fed back into the followed position, damping
    // would start from a shaken point and the view would drift.
    EXPECT_EQ(vcam->State().rawPosition, Vec3(1, 5, -10));
    EXPECT_EQ(vcam->GetTransform().Position(), Vec3(1, 5, -10));
  }
  EXPECT_GT(largest, 0.05f);
  // Gain 3 times amplitude 0.1 times the noise limit 1.2, so 0.36 units at most.
  EXPECT_LT(largest, 3 * 0.1f * 1.2f);
  noise.amplitudeGain = 0;
  t.Step();
  EXPECT_EQ(CameraPosition(), Vec3(1, 5, -10)) << "the shake ends at once at gain 0";
}

TEST_F(VirtualCameraTest, TheLiveCameraIsTheHighestPriorityThenTheLastEnabled) {
  auto& overview = t.Add<VirtualCamera>("Overview");
  overview.GetTransform().SetPosition({0, 100, -10});
  overview.lens.orthographicSize = 20;
  overview.priority = 5;
  t.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), vcam);
  overview.priority = 20;
  t.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), &overview);
  EXPECT_EQ(CameraPosition(), Vec3(0, 100, -10)) << "without a follow stage the view stays put";
  EXPECT_FLOAT_EQ(camera->orthographicSize, 20);
  overview.priority = 10;  // a tie: the one enabled last wins
  // Switching it off and on makes vcam the one enabled last, although it was created first.
  vcam->SetEnabled(false);
  vcam->SetEnabled(true);
  t.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), vcam);
  EXPECT_EQ(CameraPosition(), Vec3(1, 5, -10)) << "a cut starts on the target, undamped";
  // Covers both ways of leaving the choice: an inactive object and a disabled component.
  vcam->GetObject().SetActive(false);
  overview.SetEnabled(false);
  t.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
  EXPECT_EQ(CameraPosition(), Vec3(1, 5, -10)) << "with nothing live the camera stays";
}

TEST_F(VirtualCameraTest, APausedGameFreezesTheView) {
  t.Step();
  // Moves the target on y alone. An undamped axis closes its gap even with a zero time step, so a
  // change in x would show despite the pause.
  target->GetTransform().SetPosition({1, 50, 0});
  t.GetEngine().GetTime().SetTimeScale(0);
  t.Step(30);
  EXPECT_EQ(CameraPosition(), Vec3(1, 5, -10));
}

}  // namespace
}  // namespace engine
