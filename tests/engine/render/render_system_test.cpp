/*
 * Builds small scenes in a test engine, has the render system draw them headless, and checks the
 * command counts and the colours of single pixels read back. The fixture gives each test a
 * renderer, a camera centred on (0, 50) and two plain textures. A drawing test changes the scene
 * first, then steps the engine, renders, and reads the frame; Pixel finds a world point in that
 * frame through the same camera. The last test draws nothing and checks only the target size and
 * the camera's conversions.
 */
#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/tiled_quad.h"
#include "support/test_engine.h"

namespace engine {
namespace {

// Alpha is 255 throughout, so a sprite with this picture replaces what lies under it and probes
// can expect exact channel values.
Image Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Image image = Image::Blank(8, 8);
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = r;
    image.rgba[i + 1] = g;
    image.rgba[i + 2] = b;
    image.rgba[i + 3] = 255;
  }
  return image;
}

// A scene seen by a main camera high on the mountain, drawn headless at 540 x 960 (60 px a unit).
class SceneRender : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::Create({.width = 540, .height = 960, .headless = true});
    ASSERT_NE(renderer, nullptr);
    SceneObject& cameraObject = t.Create("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 50, -10});
    camera = &cameraObject.AddComponent<Camera>();
    // Half the view's height: the camera sees y 42..58, and at 540 x 960 that leaves 9 units
    // across, x -4.5..4.5.
    camera->orthographicSize = 8;
    camera->backgroundColor = Color::Black();
    red = renderer->Textures().Create(Solid(255, 0, 0));
    green = renderer->Textures().Create(Solid(0, 255, 0));
  }

  SpriteRenderer& Sprite(const char* name, Vec3 position, TextureHandle texture) {
    auto& sprite = t.Add<SpriteRenderer>(name);
    sprite.GetTransform().SetPosition(position);
    sprite.sprite = texture;
    return sprite;
  }

  // Screen points count y from the bottom, frame rows from the top, hence the flip: world (0, 43)
  // is screen (270, 60), so row 899. There is no bounds check, so the point must lie inside the
  // view. The result points into the frame's own bytes and lasts only as long as they do.
  const std::uint8_t* Pixel(Image& frame, Vec3 world) {
    const Vec2 p = camera->WorldToScreenPoint(world);
    return frame.Pixel(static_cast<int>(p.x), frame.height - 1 - static_cast<int>(p.y));
  }

  test::TestEngine t;
  std::unique_ptr<Renderer> renderer;
  // Owned by its scene object inside the test engine; valid only while that object lives.
  Camera* camera = nullptr;
  TextureHandle red, green;
};

TEST_F(SceneRender, SpritesDrawAtTheirTransformsInSortOrderAndScreenshotsShowThem) {
  auto& back = Sprite("Rock", {2, 53, 0}, red);
  back.size = {2, 2};
  // Covers x 2..3 and y 52.5..53.5, wholly inside the rock's 1..3 by 52..54, so the rock probe at
  // (1.5, 53.5) has to stay left of it.
  auto& front = Sprite("Coin", {2.5f, 53, 0}, green);
  front.size = {1, 1};
  front.sortingOrder = 1;
  // A 1 x 1 sprite under a parent scaled 2: it covers 2 x 2 units.
  SceneObject& holder = t.Create("Holder");
  holder.GetTransform().SetPosition({-2, 47, 0});
  holder.GetTransform().SetLocalScale({2, 2, 1});
  SceneObject& child = t.Create("Hand", &holder);
  auto& hand = child.AddComponent<SpriteRenderer>();
  hand.sprite = green;
  t.Step();

  const RenderStats stats = t.GetEngine().System<RenderSystem>().Render(*renderer);
  EXPECT_EQ(stats.commands, 3u);
  const auto path = std::filesystem::temp_directory_path() / "handhold_render_scene.png";
  ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
  Image frame;
  ASSERT_TRUE(renderer->ReadPixels(frame));
  EXPECT_EQ(Pixel(frame, {1.5f, 53.5f, 0})[0], 255) << "rock";
  EXPECT_EQ(Pixel(frame, {2.5f, 53, 0})[1], 255) << "coin over the rock";
  // Red must be gone as well: green alone would not show that the rock is hidden here.
  EXPECT_EQ(Pixel(frame, {2.5f, 53, 0})[0], 0) << "coin over the rock";
  // The scaled hand spans x -3..-1 and y 46..48. Unscaled it would end at x -1.5, so this corner
  // probe fails if the parent's scale is lost.
  EXPECT_EQ(Pixel(frame, {-1.2f, 46.2f, 0})[1], 255) << "scaled hand reaches 1 unit out";
  EXPECT_EQ(Pixel(frame, {-0.8f, 47, 0})[1], 0) << "but no further";
  EXPECT_EQ(Pixel(frame, {0, 43, 0})[0], 0) << "background";
}

TEST_F(SceneRender, OnlyLiveRenderersTheCameraCanSeeAreDrawn) {
  Sprite("In view", {0, 50, 0}, red);
  Sprite("Far above", {0, 70, 0}, red);
  Sprite("Beside", {4.4f, 50, 0}, red);  // half a unit wide, just crossing the right edge
  // This one and the next two sit at the view's centre, so only the missing texture, the disabled
  // component or the inactive object can keep them out of the count.
  Sprite("No picture", {0, 50, 0}, TextureHandle{});
  Sprite("Disabled", {0, 50, 0}, red).SetEnabled(false);
  Sprite("Inactive", {0, 50, 0}, red).GetObject().SetActive(false);
  t.Step();
  const RenderStats stats = t.GetEngine().System<RenderSystem>().Render(*renderer);
  EXPECT_EQ(stats.commands, 2u);
}

TEST_F(SceneRender, FrameAfterFrameThePassFollowsRenderersThatComeGoAndMove) {
  // Equal sort keys draw in hierarchy order: the later one in the tree covers the other.
  auto& first = Sprite("First", {0, 50, 0}, red);
  auto& second = Sprite("Second", {0, 50, 0}, green);
  RenderSystem& system = t.GetEngine().System<RenderSystem>();
  // Steps and renders a fresh frame on each call, then names the colour at the view's centre.
  // Changes made between calls therefore show in the next answer.
  auto centre = [&] {
    t.Step();
    system.Render(*renderer);
    Image frame;
    EXPECT_TRUE(renderer->ReadPixels(frame));
    const std::uint8_t* p = Pixel(frame, {0, 50, 0});
    return p[0] == 255 ? "red" : p[1] == 255 ? "green" : "none";
  };
  EXPECT_STREQ(centre(), "green");
  // Moved under a root that comes later in the tree, the red one now draws last.
  SceneObject& later = t.Create("Later");
  first.GetObject().SetParent(&later);
  EXPECT_STREQ(centre(), "red");
  first.SetEnabled(false);
  EXPECT_STREQ(centre(), "green");
  second.GetObject().SetActive(false);
  EXPECT_STREQ(centre(), "none");
  // The reference second must not be used after this line.
  t.GetEngine().Destroy(second.GetObject());
  first.SetEnabled(true);
  EXPECT_STREQ(centre(), "red");
  auto& third = Sprite("Third", {0, 50, 0}, green);
  EXPECT_STREQ(centre(), "green") << "a new renderer joins at the end of the tree";
  // A lower sorting order outweighs the place in the tree: the green one is still last there, yet
  // now draws first.
  third.sortingOrder = -1;
  EXPECT_STREQ(centre(), "red");
}

TEST_F(SceneRender, TiledQuadsAndParticlesDrawThroughTheSamePass) {
  auto& terrain = t.Add<TiledQuad>("Terrain");
  // Centred here, the terrain spans y 30..70 in rows 2 units high. Row edges fall exactly on the
  // view's edges at 42 and 58, so no partly visible row adds to the count.
  terrain.GetTransform().SetPosition({0, 50, 5});
  terrain.texture = red;
  terrain.size = {9, 40};  // reaches far above and below the view
  terrain.tiling = {5, 20};
  auto& dust = t.Add<ParticleSystem>("Dust");
  dust.GetTransform().SetPosition({1, 51, 0});
  dust.settings.burstCount = 12;
  // Equal limits of zero leave the particles no speed, so they stay around the probed point.
  dust.settings.velocityMin = dust.settings.velocityMax = {0, 0};
  dust.settings.startColor = Color{0, 1, 0, 1};
  dust.settings.fadeOut = false;
  dust.sortingLayer = 1;
  dust.Play();
  t.Step();
  const RenderStats stats = t.GetEngine().System<RenderSystem>().Render(*renderer);
  // 16 of the 40 units are in view: 8 of 20 rows of 5 tiles, plus 12 particles.
  EXPECT_EQ(stats.commands, 8u * 5u + 12u);
  Image frame;
  ASSERT_TRUE(renderer->ReadPixels(frame));
  EXPECT_EQ(Pixel(frame, {1, 51, 0})[1], 255) << "particles above the terrain";
  EXPECT_EQ(Pixel(frame, {-3, 45, 0})[0], 255) << "terrain";
}

TEST_F(SceneRender, CameraConvertsTouchesAtTheTargetSize) {
  RenderSystem& system = t.GetEngine().System<RenderSystem>();
  system.SetRenderer(renderer.get());
  EXPECT_EQ(system.GetRenderer(), renderer.get());
  EXPECT_EQ(system.TargetWidth(), 540);
  EXPECT_EQ(system.TargetHeight(), 960);
  // Doubles the target without touching the renderer: 1920 pixels over 16 units make 120 a unit.
  // Screen point (1080, 0) is then the bottom-right corner, world (4.5, 42).
  system.SetTargetSize(1080, 1920);
  EXPECT_EQ(Camera::Main(t.GetEngine()), camera);
  const Vec3 world = camera->ScreenToWorldPoint({1080, 0});
  EXPECT_NEAR(world.x, 4.5f, 1e-4f);
  EXPECT_NEAR(world.y, 42.0f, 1e-4f);
  const Vec2 back = camera->WorldToScreenPoint(world);
  EXPECT_NEAR(back.x, 1080, 1e-2f);
  EXPECT_NEAR(back.y, 0, 1e-2f);
}

}  // namespace
}  // namespace engine
