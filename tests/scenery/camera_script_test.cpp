// The game camera in a scene: what the fit does to the virtual camera (or the plain main camera),
// the follow offset on narrow screens, zooming, and the log lines it promises.
#include "scenery/camera_script.h"

#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/services/art_service.h"
#include "scenery/game_camera_rig.h"
#include "support/test_engine.h"

namespace handhold {
namespace {

class CameraScriptTest : public ::testing::Test {
 protected:
  // Sets the size of the render target that the fit reads its aspect from. Called before the
  // camera is built it decides the first fit; called afterwards it triggers a new one.
  void Screen(int width, int height) {
    t.GetEngine().System<engine::RenderSystem>().SetTargetSize(width, height);
  }
  engine::SceneObject& Centre(float x, float y) {
    engine::SceneObject& centre = t.Create("Play Area Centre");
    centre.GetTransform().SetPosition({x, y, 0});
    return centre;
  }
  // Reads the real camera, not the virtual one that the fit changes, so a test steps the engine
  // first to let the result through.
  engine::Vec3 ViewPosition(const GameCameraRig& rig) {
    return rig.camera.GetTransform().Position();
  }

  engine::test::TestEngine t;
};

TEST_F(CameraScriptTest, DefaultsOnTheAuthoredShapeShowExactlyThePlayArea) {
  Screen(1080, 1920);
  GameCameraSettings settings;
  settings.playAreaCentre = Centre(0, 5);
  GameCameraRig rig = BuildGameCamera(t.GetEngine().ActiveScene(), settings);
  t.Step();
  // The fitted half-height is followed from the script through the virtual camera's lens to the
  // camera that draws.
  EXPECT_FLOAT_EQ(rig.cameraScript.baseOrthoSize, 8);
  EXPECT_FLOAT_EQ(rig.virtualCamera.lens.orthographicSize, 8);
  EXPECT_FLOAT_EQ(rig.camera.orthographicSize, 8);
  EXPECT_EQ(ViewPosition(rig), (engine::Vec3{0, 5, -10}));
  // The centre stands at y 5, yet the value is -8, half of 16 below zero: it is measured from the
  // centre and is not a world height.
  EXPECT_FLOAT_EQ(rig.cameraScript.playAreaBottomY, -8);
  EXPECT_EQ(rig.cameraScript.cinemachineCamera.Get(), &rig.virtualCamera);
  EXPECT_TRUE(t.Log().Contains("Camera: Portrait, Narrower, Centre3"));
  EXPECT_TRUE(t.Log().Contains("Camera final y offset is: 0"));
  // Pictures are drawn for 1920 pixels over 16 units.
  EXPECT_FLOAT_EQ(engine::ArtService::Of(t.GetEngine()).PixelsPerUnit(), 120);
}

TEST_F(CameraScriptTest, BandsMoveTheViewSoBothShow) {
  Screen(1080, 1920);
  GameCameraSettings settings;
  settings.playAreaCentre = Centre(0, 5);
  // Bands of 2 and 1 make the half-height (16 + 2 + 1) / 2 = 9.5 and the offset (1 - 2) / 2 =
  // -0.5, so the view is centred on 4.5 and runs from -5 to 14.
  settings.uiBottomOffset = 2;
  settings.uiTopOffset = 1;
  GameCameraRig rig = BuildGameCamera(t.GetEngine().ActiveScene(), settings);
  t.Step();
  const engine::Vec3 view = ViewPosition(rig);
  const float size = rig.camera.orthographicSize;
  EXPECT_FLOAT_EQ(size, 9.5f);
  EXPECT_FLOAT_EQ(view.y - size, 5 - 10.0f);  // centre - H/2 - B
  EXPECT_FLOAT_EQ(view.y + size, 5 + 9.0f);   // centre + H/2 + T
  EXPECT_TRUE(t.Log().Contains("Camera final y offset is: -0.5"));
}

TEST_F(CameraScriptTest, TopDockMovesTheViewDown) {
  Screen(900, 1950);  // 9:19.5
  GameCameraSettings settings;
  settings.dockPosition = CameraDockPosition::Top;
  // The width needs a half-height of 9.75. Above the play area's 8 and the band of 1 that leaves
  // 0.75 spare, which the dock moves to the lower side.
  settings.uiTopOffset = 1;
  GameCameraRig rig = BuildGameCamera(t.GetEngine().ActiveScene(), settings);
  t.Step();
  // The top band ends at the top of the view; the extra height shows below.
  EXPECT_FLOAT_EQ(ViewPosition(rig).y, -0.75f);
  EXPECT_FLOAT_EQ(ViewPosition(rig).y + rig.camera.orthographicSize, 9);
}

TEST_F(CameraScriptTest, WithoutAVirtualCameraTheMainCameraIsFitted) {
  Screen(900, 1950);
  engine::SceneObject& object = t.Create("Main Camera");
  auto& camera = object.AddComponent<engine::Camera>();
  auto& script = object.AddComponent<CameraScript>();
  script.dockPosition = CameraDockPosition::Bottom;
  script.uiBottomOffset = 1;
  t.Step();
  // With no virtual camera found the reference stays empty, and the script writes the size and
  // position to its own object.
  EXPECT_FALSE(script.cinemachineCamera);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 9.75f);
  // The view's lower edge is 0.75 - 9.75 = -9: the play area's bottom at -8 less the band of 1.
  EXPECT_EQ(object.GetTransform().Position(), (engine::Vec3{0, 0.75f, -10}));
  EXPECT_TRUE(t.Log().Contains("Camera early y offset is: 0.75"));
  EXPECT_TRUE(t.Log().Contains("Camera final y offset is: 0.75"));
}

TEST_F(CameraScriptTest, NarrowScreensKeepTheClimberAtItsPlaceAboveTheBottom) {
  struct Case {
    int width, height;
    float offsetY;
  };
  // Authored 4 above the centre, so the climber stands 4 units above the bottom on 9:16. On a
  // narrower screen the offset follows the extra height, scaled by the play area's aspect over
  // the screen's: 9.75 - (19.5 / 16) x (8 - 4).
  for (const Case c : {Case{1080, 1920, 4}, Case{900, 1950, 4.875f}, Case{1536, 2048, 4}}) {
    SCOPED_TRACE(c.height);
    // Each case gets its own engine, so no camera or climber from an earlier case is in the scene.
    engine::test::TestEngine local;
    local.GetEngine().System<engine::RenderSystem>().SetTargetSize(c.width, c.height);
    engine::SceneObject& climber = local.Create("Climber");
    climber.GetTransform().SetPosition({0, 30, 0});
    GameCameraSettings settings;
    settings.follow = climber;
    settings.followOffset = {0, 4, -10};
    GameCameraRig rig = BuildGameCamera(local.GetEngine().ActiveScene(), settings);
    local.Step();
    EXPECT_TRUE(rig.cameraScript.cmCameraUsingTransposer);
    // The authored offset is kept unchanged beside the adjusted one in the follow stage. Later
    // fits start from it, so adjustments do not add up.
    EXPECT_EQ(rig.cameraScript.cmBaseTransposeOffet, (engine::Vec3{0, 4, -10}));
    const engine::FollowStage* follow = rig.virtualCamera.GetFollowStage();
    ASSERT_NE(follow, nullptr);
    EXPECT_NEAR(follow->followOffset.y, c.offsetY, 1e-4f);
    EXPECT_FLOAT_EQ(follow->followOffset.z, -10);
    // One step is enough: the first frame stands at its target without a damped approach.
    EXPECT_NEAR(rig.camera.GetTransform().Position().y, 30 + c.offsetY, 1e-4f);
  }
}

TEST_F(CameraScriptTest, AResizedWindowRefitsTheViewWhereTheClimberIs) {
  Screen(900, 1950);
  engine::SceneObject& climber = t.Create("Climber");
  climber.GetTransform().SetPosition({0, 30, 0});
  GameCameraSettings settings;
  settings.follow = climber;
  settings.followOffset = {0, 4, -10};
  GameCameraRig rig = BuildGameCamera(t.GetEngine().ActiveScene(), settings);
  t.Step();
  EXPECT_FLOAT_EQ(rig.camera.orthographicSize, 9.75f);
  // The same follow stage is read through this pointer after the window changes, so the fit has to
  // adjust it in place.
  const engine::FollowStage* follow = rig.virtualCamera.GetFollowStage();
  ASSERT_NE(follow, nullptr);
  EXPECT_NEAR(follow->followOffset.y, 4.875f, 1e-4f);

  // Turned to landscape: the play area's height fits, the authored offset comes back, and the
  // view stays on the climber instead of going back to where the run started.
  Screen(1950, 900);
  // Read without a step in between: the resize itself refits the script and the follow offset. The
  // drawing camera catches up on the next step.
  EXPECT_FLOAT_EQ(rig.cameraScript.baseOrthoSize, 8);
  EXPECT_FLOAT_EQ(follow->followOffset.y, 4);
  t.Step();
  EXPECT_FLOAT_EQ(rig.camera.orthographicSize, 8);
  // Damping leaves the height between two targets after one step, so only a lower bound is
  // checked. A view sent back to its starting place would be far below 30.
  EXPECT_GT(rig.camera.GetTransform().Position().y, 30);
  for (int i = 0; i < 300; ++i) t.Step();  // the follow stage's damping settles
  // The climber's 30 plus the authored offset of 4.
  EXPECT_NEAR(rig.camera.GetTransform().Position().y, 34, 1e-3f);
  EXPECT_FLOAT_EQ(engine::ArtService::Of(t.GetEngine()).PixelsPerUnit(), 900.0f / 16);
  // Portrait describes the play area, which stays 9 by 16 although the window is now landscape.
  EXPECT_TRUE(t.Log().Contains("Camera: Portrait, Wider, Centre3"));

  // And back: the narrow fit again.
  Screen(900, 1950);
  for (int i = 0; i < 300; ++i) t.Step();
  EXPECT_FLOAT_EQ(rig.camera.orthographicSize, 9.75f);
  // The narrow offset is the same as after the first fit, so turning the window back and forth
  // leaves no drift.
  EXPECT_NEAR(rig.camera.GetTransform().Position().y, 30 + 4.875f, 1e-3f);
}

TEST_F(CameraScriptTest, ZoomChangesOnlyTheCurrentHalfHeight) {
  Screen(1080, 1920);
  GameCameraRig rig = BuildGameCamera(t.GetEngine().ActiveScene());
  t.Step();
  CameraScript& script = rig.cameraScript;
  // Zoom divides the base half-height: 8 / 2 = 4. The base values stay, so a later zoom of 1
  // restores the view exactly.
  script.SetZoom(2);
  EXPECT_FLOAT_EQ(script.GetCurrentHeight(), 4);
  EXPECT_FLOAT_EQ(script.GetCurrentZoom(), 2);
  // The difference between the base and current half-heights, 8 - 4, which returns to 0 at zoom 1.
  EXPECT_FLOAT_EQ(script.GetZoomedYDif(), 4);
  EXPECT_FLOAT_EQ(script.GetBaseHeight(), 8);
  // Widths are halves too: 4 x 9 / 16 = 2.25, against 8 x 9 / 16 = 4.5 for the base.
  EXPECT_FLOAT_EQ(script.GetCurrentWidth(), 2.25f);
  EXPECT_FLOAT_EQ(script.GetBaseWidth(), 4.5f);
  t.Step();
  // The zoom reaches the drawing camera only with a step.
  EXPECT_FLOAT_EQ(rig.camera.orthographicSize, 4);
  script.SetZoom(1);
  EXPECT_FLOAT_EQ(script.GetCurrentZoom(), 1);
  EXPECT_FLOAT_EQ(script.GetZoomedYDif(), 0);
}

TEST_F(CameraScriptTest, RefittingTakesNewBandsAndKeepsTheOldOnesForZero) {
  Screen(1080, 1920);
  GameCameraSettings settings;
  settings.uiBottomOffset = 2;
  GameCameraRig rig = BuildGameCamera(t.GetEngine().ActiveScene(), settings);
  t.Step();
  EXPECT_FLOAT_EQ(rig.cameraScript.baseOrthoSize, 9);
  // The bottom band comes first. A zero means no change, so the band of 2 stays and the
  // half-height becomes (16 + 2 + 1) / 2 = 9.5; a band cannot be removed by passing zero.
  rig.cameraScript.UpdateCamera(0, 1);
  EXPECT_FLOAT_EQ(rig.cameraScript.uiBottomOffset, 2);
  EXPECT_FLOAT_EQ(rig.cameraScript.uiTopOffset, 1);
  EXPECT_FLOAT_EQ(rig.cameraScript.baseOrthoSize, 9.5f);
  rig.cameraScript.cameraOverflow = CameraOverflow::Vertical;
  // The overflow choice is turned into the two flags during a refit, so setting the field has to
  // be followed by this call.
  rig.cameraScript.UpdateCamera();
  EXPECT_TRUE(rig.cameraScript.allowVerticalOverflow);
  EXPECT_FALSE(rig.cameraScript.allowHorizontalOverflow);
}

TEST_F(CameraScriptTest, QuietDebugMessagesStillLogTheOffsets) {
  Screen(900, 1950);
  GameCameraSettings settings;
  // Silences the lines that name the branch, while both offset lines are still written.
  settings.showDebugMessages = false;
  settings.dockPosition = CameraDockPosition::Bottom;
  BuildGameCamera(t.GetEngine().ActiveScene(), settings);
  t.Step();
  EXPECT_FALSE(t.Log().Contains("Camera: Portrait"));
  // With no bands the whole spare height, 9.75 - 8 = 1.75, goes above the play area.
  EXPECT_TRUE(t.Log().Contains("Camera early y offset is: 1.75"));
  EXPECT_TRUE(t.Log().Contains("Camera final y offset is: 1.75"));
}

}  // namespace
}  // namespace handhold
