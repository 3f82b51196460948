/*
 * Checks how queued quads are joined into batches and what they look like once drawn. The fixture
 * owns a headless renderer, two solid textures, a draw list and the batcher; a test fills the
 * list, calls Draw, and reads back the statistics, the pixels or the texture's scale mode. The
 * target is cleared to black first, so untouched pixels read as zero.
 */
#include "engine/render/geometry_batcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/renderer.h"

namespace engine {
namespace {

// The batcher is the accelerated renderers' path; SDL's software renderer runs the same
// SDL_RenderGeometry calls, so its batching and its pixels can be checked headless.
class GeometryBatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::Create({.width = 200, .height = 100, .headless = true});
    // A fatal failure in SetUp skips the test body, which would otherwise use a null renderer.
    ASSERT_NE(renderer, nullptr);
    red = Solid(255, 0, 0);
    blue = Solid(0, 0, 255);
    SDL_SetRenderDrawColor(renderer->Sdl(), 0, 0, 0, 255);
    SDL_RenderClear(renderer->Sdl());
    list.Reset(200, 100);
  }
  TextureHandle Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Image image = Image::Blank(4, 4);
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
      // Alpha is full, so a quad needs blending only when its tint is transparent.
      image.rgba[i] = r, image.rgba[i + 1] = g, image.rgba[i + 2] = b, image.rgba[i + 3] = 255;
    }
    return renderer->Textures().Create(image);
  }
  void Quad(TextureHandle t, float x, Color tint = Color::White()) {
    list.AddQuad({}, t, ScreenQuad::FromRect({x, 20, 30, 60}), {}, tint);
  }
  // Quads cover y from 20 to 80 on a target 100 high, so row 50 crosses them whichever way y is
  // counted.
  const std::uint8_t* At(Image& frame, int x) { return frame.Pixel(x, 50); }

  std::unique_ptr<Renderer> renderer;
  TextureHandle red, blue;
  DrawList list;
  GeometryBatcher batcher;
};

TEST_F(GeometryBatcherTest, JoinsNeighboursThatShareATextureAndBlendAndKeepTheOrder) {
  Quad(red, 0);
  Quad(red, 40);
  Quad(blue, 80);
  Quad(red, 120);
  Quad(red, 160, Color{1, 1, 1, 0.5f});                          // same texture, but blended
  list.AddRect({}, SDL_FRect{135, 0, 10, 100}, Color::White());  // plain colour, on top
  const RenderStats stats = batcher.Draw(renderer->Sdl(), renderer->Textures(), list);
  EXPECT_EQ(stats.commands, 6u);
  // The first two reds join. Blue, the red after it, the half-transparent red and the plain
  // rectangle each need their own batch, which makes five. The third red cannot join the first two
  // without changing the order around blue.
  EXPECT_EQ(stats.batches, 5u);
  Image frame;
  ASSERT_TRUE(renderer->ReadPixels(frame));
  EXPECT_EQ(At(frame, 15)[0], 255);
  EXPECT_EQ(At(frame, 55)[0], 255);
  EXPECT_EQ(At(frame, 95)[2], 255);
  EXPECT_EQ(At(frame, 125)[0], 255);
  // The bar covers x from 135 to 145 inside the red quad at 120 to 150. Green tells white from
  // red, which has none.
  EXPECT_EQ(At(frame, 140)[1], 255) << "the white bar drawn last covers the red quad";
  EXPECT_NEAR(At(frame, 175)[0], 128, 2) << "half-transparent red over black";
  EXPECT_EQ(At(frame, 35)[0], 0) << "between quads";
}

TEST_F(GeometryBatcherTest, StartsAtTheFirstCommandItIsGiven) {
  Quad(red, 0);
  Quad(blue, 40);
  // Starting at index 1 skips the red quad, so its place at x = 15 stays black.
  const RenderStats stats = batcher.Draw(renderer->Sdl(), renderer->Textures(), list, 1);
  EXPECT_EQ(stats.commands, 1u);
  Image frame;
  ASSERT_TRUE(renderer->ReadPixels(frame));
  EXPECT_EQ(At(frame, 15)[0], 0);
  EXPECT_EQ(At(frame, 55)[2], 255);
}

TEST_F(GeometryBatcherTest, SamplesNearestWhereAPictureIsDrawnTexelForPixel) {
  SDL_ScaleMode mode;
  SDL_Texture* texture = renderer->Textures().Get(red)->texture;
  struct Case {
    const char* name;
    ScreenQuad quad;
    SDL_ScaleMode expected;
  };
  // The texture is 4 x 4. Nearest is expected when the quad is upright and 4 x 4 pixels, even at a
  // fractional position. The turned quad has sides of 4 as well, so size alone cannot decide.
  const Case cases[] = {
      {"4 x 4 texels on 4 x 4 pixels, at a sub-pixel offset",
       ScreenQuad::FromRect({10.25f, 10.5f, 4, 4}), SDL_ScaleModeNearest},
      {"scaled up", ScreenQuad::FromRect({10, 10, 30, 60}), SDL_ScaleModeLinear},
      {"1:1 but turned", ScreenQuad{{10, 10}, {0, 4}, {-4, 0}}, SDL_ScaleModeLinear},
  };
  for (const Case& c : cases) {
    // Empties the list, so the mode read afterwards comes from this case's quad and not from an
    // earlier one.
    list.Reset(200, 100);
    list.AddQuad({}, red, c.quad);
    batcher.Draw(renderer->Sdl(), renderer->Textures(), list);
    SDL_GetTextureScaleMode(texture, &mode);
    EXPECT_EQ(mode, c.expected) << c.name;
  }
  // The quad below is scaled and would get linear filtering, as in the second case, were it not
  // for this setting.
  renderer->Textures().SetScaleMode(red, SDL_ScaleModeNearest);
  list.Reset(200, 100);
  list.AddQuad({}, red, ScreenQuad::FromRect({10, 10, 30, 60}));
  batcher.Draw(renderer->Sdl(), renderer->Textures(), list);
  SDL_GetTextureScaleMode(texture, &mode);
  EXPECT_EQ(mode, SDL_ScaleModeNearest) << "scaled, with the picture's own choice";
}

}  // namespace
}  // namespace engine
