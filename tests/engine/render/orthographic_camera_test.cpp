/*
 * Checks that the camera's mapping between world and screen is consistent in both directions and
 * agrees with its visible rectangle. The tests run over a shared table of viewports, sizes and
 * positions, setting the viewport first and then the public fields. Screen coordinates start at
 * the bottom left with y going up.
 */
#include "engine/render/orthographic_camera.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct CameraCase {
  const char* name;
  int width, height;
  float size;
  SDL_FPoint position;
};

// The size is half the visible height in world units: 8 on 1080 x 1920 shows 16 units by 9. The
// cases vary shape, zoom and position together.
const CameraCase kCameras[] = {
    {"portrait 9:16 at origin", 1080, 1920, 8.0f, {0, 0}},
    {"phone 9:19.5 moved up the mountain", 1080, 2340, 9.75f, {10, 412.5f}},
    {"landscape tablet zoomed", 2048, 1536, 2.5f, {-3, -7}},
    {"tiny headless target", 54, 96, 8.0f, {0.25f, 0.5f}},
};

TEST(OrthographicCameraTest, WorldToScreenAndBackIsIdentity) {
  // The points need not be in view; (3, 400) lies far outside most of these cameras, and the
  // mapping must still invert.
  const SDL_FPoint worldPoints[] = {{0, 0}, {4.5f, 8}, {-4.5f, -8}, {123.25f, -0.125f}, {3, 400}};
  for (const CameraCase& c : kCameras) {
    OrthographicCamera camera;
    camera.SetViewport(c.width, c.height);
    camera.orthographicSize = c.size;
    camera.position = c.position;
    for (SDL_FPoint p : worldPoints) {
      const SDL_FPoint back = camera.ScreenToWorld(camera.WorldToScreen(p));
      // The tolerance grows with the coordinate, because float error does: 0.001 near zero, about
      // 0.4 at 400.
      EXPECT_NEAR(back.x, p.x, 1e-3f * (1 + std::abs(p.x))) << c.name;
      EXPECT_NEAR(back.y, p.y, 1e-3f * (1 + std::abs(p.y))) << c.name;
    }
  }
}

TEST(OrthographicCameraTest, ScreenCornersAreTheVisibleRectWithOriginBottomLeft) {
  for (const CameraCase& c : kCameras) {
    OrthographicCamera camera;
    camera.SetViewport(c.width, c.height);
    camera.orthographicSize = c.size;
    camera.position = c.position;
    const WorldRect view = camera.VisibleRect();
    EXPECT_NEAR(view.top - view.bottom, 2 * c.size, 1e-4f) << c.name;
    // Equal ratios mean a world unit is as long across as it is up, so pictures are not stretched.
    EXPECT_NEAR((view.right - view.left) / (view.top - view.bottom),
                static_cast<float>(c.width) / c.height, 1e-4f)
        << c.name;
    const SDL_FPoint bottomLeft = camera.ScreenToWorld({0, 0});
    EXPECT_NEAR(bottomLeft.x, view.left, 1e-3f) << c.name;
    EXPECT_NEAR(bottomLeft.y, view.bottom, 1e-3f) << c.name;
    const SDL_FPoint topRight =
        camera.ScreenToWorld({static_cast<float>(c.width), static_cast<float>(c.height)});
    EXPECT_NEAR(topRight.x, view.right, 1e-3f) << c.name;
    EXPECT_NEAR(topRight.y, view.top, 1e-3f) << c.name;
    const SDL_FPoint centre = camera.WorldToScreen(c.position);
    EXPECT_NEAR(centre.x, c.width / 2.0f, 1e-3f) << c.name;
    EXPECT_NEAR(centre.y, c.height / 2.0f, 1e-3f) << c.name;
  }
}

TEST(OrthographicCameraTest, IgnoresAnEmptyViewport) {
  OrthographicCamera camera;
  camera.SetViewport(540, 960);
  // A zero width must not replace the last usable size, as the aspect ratio depends on both
  // dimensions.
  camera.SetViewport(0, 960);
  EXPECT_EQ(camera.ViewportWidth(), 540);
  EXPECT_EQ(camera.ViewportHeight(), 960);
}

}  // namespace
}  // namespace engine
