/*
 * Draws a short string into a texture, puts it over a coloured band in a headless frame and
 * measures where the bright pixels land. The text renderer works from the font library, and
 * TextTextures places its result in the renderer's texture store, whose handle is queued as an
 * ordinary quad. The label passes if its ink stays inside the rectangle it was given.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/renderer.h"
#include "engine/render/world_quad.h"
#include "engine/text/font_library.h"
#include "engine/text/text_textures.h"

namespace engine {
namespace {

class TextLabel : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::Create({.width = 540, .height = 960, .headless = true});
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(fonts.Ok()) << "DejaVu Sans is installed by scripts/setup";
  }
  FontLibrary fonts;
  // Built from fonts, so it must stay declared after it: members are initialised in declaration
  // order.
  TextRenderer text{fonts};
  std::unique_ptr<Renderer> renderer;
  DrawList list;
};

// The bounding box of pixels brighter than the background, rows from the top.
struct Box {
  // Starts inside out, so the first bright pixel sets all four sides; with none, right stays -1,
  // which the test takes as no text.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};
Box InkOf(const Image& frame) {
  Box box;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      // Red alone separates text from the rest: the background has 0x2F (47) and the band 0x7A
      // (122), both under 128. A lighter colour for either would count as ink.
      if (frame.Pixel(x, y)[0] < 128) continue;
      box.left = std::min(box.left, x), box.right = std::max(box.right, x);
      box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

TEST_F(TextLabel, ScreenshotShowsTheLabelInsideItsRectOverTheWorld) {
  TextTextures textures(text, renderer->Textures());
  TextStyle style;
  style.size = 48;
  style.weight = FontWeight::Bold;
  const TextureHandle texture = textures.Get("1234 m", style);
  ASSERT_TRUE(texture.Valid());
  const TextureInfo& label = *renderer->Textures().Get(texture);
  ASSERT_GT(label.width, 100);

  renderer->BeginFrame(list, Color::FromHex(0x2F3B4C));
  // A world picture under the label, on the lowest layer: the label must draw over it.
  list.AddRect({0, 0, 0}, SDL_FRect{0, 700, 540, 100}, Color::FromHex(0x7A5234));
  // The label's bottom-left at pixel (60, 720) from the bottom-left, as the interface places it.
  const SDL_FRect rect{60, 720, static_cast<float>(label.width), static_cast<float>(label.height)};
  list.AddQuad({kUiSortingLayer, 0, 0}, texture, ScreenQuad::FromRect(rect));
  renderer->Draw(list);
  const auto path = std::filesystem::temp_directory_path() / "handhold_render_text.png";
  ASSERT_TRUE(renderer->SaveScreenshot(path.string()));

  Image frame;
  ASSERT_TRUE(renderer->ReadPixels(frame));
  const Box ink = InkOf(frame);
  ASSERT_GE(ink.right, 0) << "white text on screen";
  // The rectangle is placed from the bottom but ink is counted from the top: its upper edge at 720
  // + height becomes row 240 - height.
  const int rectTop = 960 - 720 - label.height;
  EXPECT_GE(ink.left, 60);
  EXPECT_LE(ink.right, 60 + label.width);
  EXPECT_GE(ink.top, rectTop);
  EXPECT_LE(ink.bottom, 960 - 720);
  EXPECT_GT(ink.right - ink.left, label.width / 2) << "the whole string, not a speck";
}

}  // namespace
}  // namespace engine
