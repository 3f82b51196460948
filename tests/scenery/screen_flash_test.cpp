// The screen flash over time: up to the flash colour in the first half, back to transparent in
// the second, exactly transparent black afterwards; a flash on screen carries on from its tint;
// a pause does not hold it; and the tint really covers the frame.
#include "scenery/screen_flash.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "scenery/full_screen_image.h"
#include "scenery/screen_flash_overlay.h"
#include "support/test_engine.h"

namespace handhold {
namespace {

constexpr engine::Color kClear = engine::Color::Clear();

class ScreenFlashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScreenFlash::defaultColor = {1, 0, 0, 0.3f};
    ScreenFlash::flashTimer = 0;
    ScreenFlash::flashTimerTotal = 0;
    ScreenFlash::pingPong = false;
    flash = &BuildScreenFlash(t.GetEngine().ActiveScene());
    image = flash->GetObject().GetComponent<FullScreenImage>();
  }

  static void ExpectColor(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
  }

  engine::test::TestEngine t;
  ScreenFlash* flash = nullptr;
  FullScreenImage* image = nullptr;
};

TEST_F(ScreenFlashTest, AHitFlashesRedUpAndBackDown) {
  EXPECT_EQ(image->color, kClear);
  ScreenFlash::FlashCamera();
  // 0.075 s a half is 4.5 ticks: the alpha climbs by 0.3 / 4.5 a tick, and the second half falls
  // from where the first one stopped (4 / 4.5 of the way) by the same fifths.
  constexpr float kPeak = 0.3f * 4 / 4.5f;
  const float alphas[] = {
      0,     0.3f * 1 / 4.5f,     0.3f * 2 / 4.5f,     0.3f * 3 / 4.5f,    kPeak,
      kPeak, kPeak * 3.5f / 4.5f, kPeak * 2.5f / 4.5f, kPeak * 1.5f / 4.5f};
  for (int tick = 0; tick < 9; ++tick) {
    SCOPED_TRACE(tick);
    t.Step();
    ExpectColor(image->color, {1, 0, 0, alphas[tick]});
    EXPECT_EQ(ScreenFlash::pingPong, tick >= 4);
  }
  t.Step();
  EXPECT_EQ(image->color, kClear);
  t.Step(10);
  EXPECT_EQ(image->color, kClear);
}

TEST_F(ScreenFlashTest, ANewFlashCarriesOnFromTheTintOnScreen) {
  ScreenFlash::FlashCamera();
  t.Step(3);
  const engine::Color onScreen = image->color;
  ASSERT_GT(onScreen.a, 0);
  const engine::Color blue{0, 0, 1, 0.5f};
  ScreenFlash::FlashCamera(blue, 0.2f);
  ExpectColor(ScreenFlash::startColor, onScreen);
  t.Step();
  ExpectColor(image->color, onScreen);
  t.Step(6);  // 0.1 s later the first half is over and the tint is nearly the new colour
  EXPECT_TRUE(ScreenFlash::pingPong);
  EXPECT_LT(image->color.r, 0.2f);
  EXPECT_GT(image->color.b, 0.8f);
  t.Step(7);
  EXPECT_EQ(image->color, kClear);
  // Transparent again, so the next flash starts from transparent in its own colour.
  ScreenFlash::FlashCamera(blue, 0.2f);
  ExpectColor(ScreenFlash::startColor, {0, 0, 1, 0});
}

TEST_F(ScreenFlashTest, APauseDoesNotHoldTheFlash) {
  // A hit that ends the run pauses the game in the middle of its flash: the frozen last frame
  // must not stay tinted.
  ScreenFlash::FlashCamera();
  t.Step(3);
  ASSERT_GT(image->color.a, 0);
  t.GetEngine().GetTime().SetTimeScale(0);
  t.Step(9);
  EXPECT_EQ(image->color, kClear);
}

TEST_F(ScreenFlashTest, WithNoImageNothingFlashes) {
  t.GetEngine().Destroy(flash->GetObject());
  t.Step();
  ScreenFlash::FlashCamera();
  EXPECT_TRUE(t.Log().Contains(spdlog::level::err, "no image to flash"));
  EXPECT_EQ(ScreenFlash::flashTimer, 0);
}

TEST_F(ScreenFlashTest, TheTintCoversTheWholeFrameAboveTheWorld) {
  auto renderer = engine::Renderer::Create({.width = 90, .height = 160, .headless = true});
  ASSERT_NE(renderer, nullptr);
  auto& render = t.GetEngine().System<engine::RenderSystem>();
  render.SetRenderer(renderer.get());
  auto& camera = t.Add<engine::Camera>("Main Camera");
  camera.backgroundColor = engine::Color::Black();

  auto pixelAt = [&](int x, int y) {
    render.Render(*renderer);
    engine::Image frame;
    EXPECT_TRUE(renderer->ReadPixels(frame));
    const std::uint8_t* p = frame.Pixel(x, y);
    return SDL_Color{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(pixelAt(45, 80).r, 0);  // transparent: nothing drawn
  EXPECT_TRUE(render.LastFrame().Commands().empty());

  image->color = {1, 0, 0, 0.3f};
  for (auto [x, y] : {std::pair{0, 0}, std::pair{89, 159}, std::pair{45, 80}}) {
    const SDL_Color c = pixelAt(x, y);
    EXPECT_NEAR(c.r, 77, 2);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 0);
  }
  ASSERT_EQ(render.LastFrame().Commands().size(), 1u);
  EXPECT_GE(render.LastFrame().Commands()[0].key.layer, engine::kUiSortingLayer);
  render.SetRenderer(nullptr);
}

}  // namespace
}  // namespace handhold
