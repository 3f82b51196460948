// The course scene as the executable starts it: the camera follows the boulder, zooms in near the
// flag, and after the roll returns to zoom 1 and the start before the next roll.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/scenes/course_runner.h"
#include "content/scenes/course_scene.h"
#include "engine/core/transform.h"
#include "engine/render/render_system.h"
#include "game_scene_fixture.h"
#include "scenery/scroll_and_zoom_camera.h"

namespace handhold {
namespace {

class CourseScene : public test::GameSceneFixture {};

TEST_F(CourseScene, TheCameraFollowsZoomsInAtTheFlagAndReturnsForTheNextRoll) {
  engine::Engine& e = t.GetEngine();
  e.System<engine::RenderSystem>().SetTargetSize(1080, 1920);
  auto& services = e.System<engine::PlatformServices>();
  services.dataDirectory = engine::DataDirectory(dir);
  services.clock = std::make_shared<engine::ManualClock>(engine::TimePoint{});
  std::string error;
  LaunchOptions options;
  options.scene = kCourseSceneName;
  ASSERT_TRUE(StartContent(e, options, &error)) << error;
  t.Step(2);
  auto* rig = e.FindComponent<ScrollAndZoomCamera>();
  auto* runner = e.FindComponent<CourseRunner>();
  ASSERT_NE(rig, nullptr);
  ASSERT_NE(runner, nullptr);

  float highestZoom = 1, furthest = 0;
  ASSERT_TRUE(t.StepUntil(
      [&] {
        highestZoom = std::max(highestZoom, rig->GetCurrentZoom());
        furthest = std::max(furthest, rig->GetTransform().Position().x);
        return runner->rollsFinished == 1;
      },
      60 * 30));
  EXPECT_GT(highestZoom, 1.5f) << "zoomed in near the flag";
  EXPECT_LE(highestZoom, ScrollAndZoomCamera::kMaxAutoZoom);
  EXPECT_GT(furthest, 40) << "followed the boulder to the finish";
  EXPECT_FLOAT_EQ(rig->GetCurrentZoom(), 1);
  EXPECT_FLOAT_EQ(rig->GetTransform().Position().x, 0);
}

}  // namespace
}  // namespace handhold
