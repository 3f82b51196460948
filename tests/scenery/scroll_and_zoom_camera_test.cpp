// The scroll-and-zoom camera: its bounds and zoom maths as tables, then the rig in a scene on a
// 9:16 screen (base half-height 8, half-width 4.5): returns raise their events, scrolling by hand
// pauses tracking, the automatic zoom stays within [1, 3], and a zero or negative zoom length
// still ends on its target.
#include "scenery/scroll_and_zoom_camera.h"

#include <gtest/gtest.h>

#include "core/simple_timer.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "scenery/camera_script.h"
#include "scenery/scroll_zoom_maths.h"
#include "support/test_engine.h"

namespace handhold {
namespace {

TEST(ScrollZoomMaths, BoundsFollowTheZoom) {
  struct Case {
    float baseWidth, currentWidth, courseLength, yDif;
    ScrollBounds want;
  };
  const Case cases[] = {
      // Zoom 1 on the authored shape: the view starts at the course's start.
      {4.5f, 4.5f, 64, 0, {0, 43.5f, 0, 0}},
      // Zoom 2: half as wide, so the rig may stand further left and right, and move up and down.
      {4.5f, 2.25f, 64, 4, {-2.25f, 45.75f, -4, 4}},
      // A landscape screen at zoom 1.
      {14.22f, 14.22f, 64, 0, {0, 33.78f, 0, 0}},
  };
  for (const Case& c : cases) {
    const ScrollBounds b = ComputeScrollBounds(c.baseWidth, c.currentWidth, c.courseLength, c.yDif);
    EXPECT_FLOAT_EQ(b.left, c.want.left);
    EXPECT_NEAR(b.right, c.want.right, 1e-4);
    EXPECT_FLOAT_EQ(b.yMin, c.want.yMin);
    EXPECT_FLOAT_EQ(b.yMax, c.want.yMax);
  }
}

TEST(ScrollZoomMaths, CrossedBoundsPinToTheLeft) {
  struct Case {
    float value, low, high, want;
  };
  const Case cases[] = {
      {5, 0, 10, 5},
      {-1, 0, 10, 0},
      {11, 0, 10, 10},
      // A course shorter than the view: right bound below the left one.
      {5, 0, -3, 0},
      {-7, 0, -3, 0},
      {-2, 0, -3, 0},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ClampToBounds(c.value, c.low, c.high), c.want) << c.value;
  }
  // A very short course as the rig computes it: every position lands on the left bound.
  const ScrollBounds shortCourse = ComputeScrollBounds(4.5f, 4.5f, 12, 0);
  EXPECT_LT(shortCourse.right, shortCourse.left);
  EXPECT_FLOAT_EQ(ClampToBounds(30, shortCourse.left, shortCourse.right), shortCourse.left);
}

TEST(ScrollZoomMaths, ZoomBlendStaysBetweenStartAndTarget) {
  struct Case {
    float start, target, elapsed, duration, want;
  };
  const Case cases[] = {
      {1, 3, 0, 1, 1},
      {1, 3, 0.5f, 1, 2},
      {1, 3, 1, 1, 3},
      {1, 3, 5, 1, 3},  // past the end: the target, not beyond
      {2, 1, 0.25f, 0.5f, 1.5f},
      // A zero or negative length is the shortest animation: done after any time at all.
      {1.1f, 1, 0.02f, -0.15f, 1},
      {1.1f, 1, 0.02f, 0, 1},
      {1.1f, 1, 0.005f, -0.15f, 1.05f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ZoomAt(c.start, c.target, c.elapsed, c.duration), c.want, 1e-5)
        << c.start << " -> " << c.target << " at " << c.elapsed << "/" << c.duration;
  }
}

TEST(ScrollZoomMaths, AutomaticZoomScalerAndStep) {
  struct ScalerCase {
    float distance, begin, want;
  };
  const ScalerCase scalers[] = {
      {5, 5, 0}, {4, 5, 0.3f}, {2.5f, 5, 0.75f}, {2, 5, 1}, {0, 5, 1},
  };
  for (const ScalerCase& c : scalers) {
    EXPECT_NEAR(ApproachScaler(c.distance, c.begin), c.want, 1e-5) << c.distance;
  }
  struct StepCase {
    float current, maxZoom, scaler, maxStep, want;
  };
  const StepCase steps[] = {
      {1, 3, 1, 0.02f, 1.02f},                            // towards 3 by one step
      {2.99f, 3, 1, 0.02f, 3},                            // lands on 3, never past
      {1, 3, 0.3f, 0.02f, 1},                             // 0.9 wanted, but never below 1
      {1.5f, 3, 0.3f, 0.02f, 1.48f}, {3, 3, 2, 0.5f, 3},  // never above the maximum
  };
  for (const StepCase& c : steps) {
    EXPECT_NEAR(ScalerZoomStep(c.current, c.maxZoom, c.scaler, c.maxStep), c.want, 1e-5)
        << c.current << " x" << c.scaler;
  }
}

class ScrollAndZoomCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.GetEngine().System<engine::RenderSystem>().SetTargetSize(1080, 1920);
    t.GetEngine().Build([&] {
      engine::SceneObject& rigObject = t.Create("Rig");
      engine::SceneObject& view = t.Create("Main Camera", &rigObject);
      view.AddComponent<engine::Camera>();
      script = &view.AddComponent<CameraScript>();
      script->showDebugMessages = false;
      rig = &rigObject.AddComponent<ScrollAndZoomCamera>();
      rig->cameraRef = script;
      tracked = &t.Create("Tracked");
      goal = &t.Create("Goal");
    });
    rig->CameraZoomHasReset.Subscribe([this] { ++zoomResets; });
    rig->CameraPositionHasReset.Subscribe([this] { ++positionResets; });
    t.Step();
  }
  float RigX() const { return rig->GetTransform().Position().x; }

  engine::test::TestEngine t;
  CameraScript* script = nullptr;
  ScrollAndZoomCamera* rig = nullptr;
  engine::SceneObject* tracked = nullptr;
  engine::SceneObject* goal = nullptr;
  int zoomResets = 0;
  int positionResets = 0;
};

TEST_F(ScrollAndZoomCameraTest, ResetZoomAtOneAnnouncesAtOnceAndStartsNothing) {
  ASSERT_FLOAT_EQ(script->baseOrthoSize, 8);
  rig->ResetZoom(false);
  EXPECT_EQ(zoomResets, 1);
  EXPECT_FALSE(rig->currentlyZooming);
  EXPECT_FALSE(rig->resetingCameraZoom);
}

TEST_F(ScrollAndZoomCameraTest, ZoomResetGlidesBackToOneAndAnnouncesOnce) {
  rig->ZoomOverTime(2, 0.1f);
  t.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(rig->GetCurrentZoom(), 2);
  EXPECT_FLOAT_EQ(script->GetCurrentZoom(), 2);
  EXPECT_EQ(zoomResets, 0);  // an ordinary zoom announces nothing
  rig->ResetZoom(false);
  t.StepSeconds(0.25);
  EXPECT_GT(rig->GetCurrentZoom(), 1);
  EXPECT_EQ(zoomResets, 0);
  t.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(rig->GetCurrentZoom(), 1);
  EXPECT_EQ(zoomResets, 1);
  EXPECT_FALSE(rig->currentlyZooming);
}

TEST_F(ScrollAndZoomCameraTest, ScrollingJustAboveZoomOneEndsOnOneInsteadOfRunningAway) {
  // Zoom 1.1: the scroll's zoom-out would last 1.1 - 0.25 < 0 seconds.
  rig->ZoomOverTime(1.1f, 0.01f);
  t.Step(2);
  ASSERT_NEAR(script->GetCurrentZoom(), 1.1f, 1e-5);
  rig->ManuallyMoveCamera(1);
  for (int i = 0; i < 60; ++i) {
    t.Step();
    ASSERT_GE(rig->GetCurrentZoom(), 1 - 1e-5);
    ASSERT_LE(rig->GetCurrentZoom(), 3 + 1e-5);
  }
  EXPECT_FLOAT_EQ(rig->GetCurrentZoom(), 1);
  EXPECT_FALSE(rig->currentlyZooming);
}

TEST_F(ScrollAndZoomCameraTest, ManualScrollPausesTrackingUntilTheLastScrollIsTwoSecondsOld) {
  tracked->GetTransform().SetPosition({30, 8, 0});
  rig->TrackObject(tracked);
  rig->ManuallyMoveCamera(3);
  EXPECT_FLOAT_EQ(RigX(), 3);
  EXPECT_TRUE(rig->manuallyOverridden);
  t.StepSeconds(1.5);
  rig->ManuallyMoveCamera(1);  // restarts the pause
  t.StepSeconds(1.5);
  EXPECT_FLOAT_EQ(RigX(), 4);
  EXPECT_TRUE(rig->manuallyOverridden);
  t.StepSeconds(0.6);
  EXPECT_FALSE(rig->manuallyOverridden);
  t.StepSeconds(3);
  // Tracking again: the object sits half a play area right of the rig.
  EXPECT_NEAR(RigX(), 30 - 4.5f, 1e-3);
}

TEST_F(ScrollAndZoomCameraTest, ScrollingStopsAtTheCourseEnds) {
  rig->ManuallyMoveCamera(-5);
  EXPECT_FLOAT_EQ(RigX(), 0);
  rig->ManuallyMoveCamera(100);
  EXPECT_FLOAT_EQ(RigX(), 43.5f);
}

TEST_F(ScrollAndZoomCameraTest, AShortCourseKeepsTheRigAtItsStart) {
  rig->courseLength = 12;
  tracked->GetTransform().SetPosition({10, 8, 0});
  rig->TrackObject(tracked);
  t.StepSeconds(1);
  EXPECT_FLOAT_EQ(RigX(), 0);
  rig->ManuallyMoveCamera(5);
  EXPECT_FLOAT_EQ(RigX(), 0);
}

TEST_F(ScrollAndZoomCameraTest, AutomaticZoomNearTheGoalStaysWithinOneAndThree) {
  goal->GetTransform().SetPosition({20, 8, 0});
  tracked->GetTransform().SetPosition({12, 8, 0});
  rig->SetGoalLocation(goal);
  rig->TrackObject(tracked);
  rig->trackedObjectMoving = true;
  float highest = 1;
  for (int i = 0; i < 600; ++i) {
    const float x = std::min(20.0f, 12 + 0.02f * static_cast<float>(i));
    tracked->GetTransform().SetPosition({x, 8, 0});
    t.Step();
    highest = std::max(highest, rig->GetCurrentZoom());
    ASSERT_GE(rig->GetCurrentZoom(), 1);
    ASSERT_LE(rig->GetCurrentZoom(), 3);
  }
  EXPECT_FLOAT_EQ(highest, 3);
  // Standing still at the goal: no more zooming in; a reset takes it back.
  rig->trackedObjectMoving = false;
  rig->ResetZoom(true);
  t.Step(3);
  EXPECT_FLOAT_EQ(rig->GetCurrentZoom(), 1);
  EXPECT_EQ(zoomResets, 1);
}

TEST_F(ScrollAndZoomCameraTest, ReturnToStartGlidesOrJumpsAndAnnounces) {
  rig->ManuallyMoveCamera(40);
  rig->ResetToStart(false);
  EXPECT_EQ(positionResets, 0);
  t.StepSeconds(0.2);
  EXPECT_GT(RigX(), 0);
  t.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(RigX(), 0);
  EXPECT_EQ(positionResets, 1);
  EXPECT_FALSE(rig->trackingObject);

  rig->ResetToStart(false);  // already there
  EXPECT_EQ(positionResets, 2);
  rig->ManuallyMoveCamera(10);
  rig->ResetToStart(true);
  EXPECT_FLOAT_EQ(RigX(), 0);
  EXPECT_EQ(positionResets, 3);
}

}  // namespace
}  // namespace handhold
