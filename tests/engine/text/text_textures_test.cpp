/*
 * Checks the step from rendered text to textures: equal labels share one handle, old textures are
 * released beyond a byte budget, and the rest go when the owner is destroyed. Counts are read from
 * the renderer's own texture store, so a texture that was forgotten but not released would show
 * up.
 */
#include "engine/text/text_textures.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/renderer.h"

namespace engine {
namespace {

class TextTexturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Headless, so the tests need no visible window.
    renderer = Renderer::Create({.width = 64, .height = 64, .headless = true});
    ASSERT_NE(renderer, nullptr);
  }
  FontLibrary fonts;
  TextRenderer text{fonts};
  std::unique_ptr<Renderer> renderer;
  TextStyle style{.size = 24};
};

TEST_F(TextTexturesTest, TheSameLabelIsUploadedOnce) {
  TextTextures textures(text, renderer->Textures());
  const TextureHandle height = textures.Get("12.5 m", style);
  ASSERT_TRUE(height.Valid());
  EXPECT_EQ(textures.Get("12.5 m", style), height);
  EXPECT_NE(textures.Get("12.6 m", style), height);
  // "12.5 m" was requested twice but uploaded once; "12.6 m" is the second texture.
  EXPECT_EQ(renderer->Textures().Count(), 2u);
  EXPECT_FALSE(textures.Get("", style).Valid());
}

TEST_F(TextTexturesTest, AChangingReadoutReleasesOldTexturesBeyondTheBudget) {
  const size_t one = text.Render("00.0 m", style).rgba.size();
  TextTextures textures(text, renderer->Textures(), one * 3);
  const TextureHandle first = textures.Get("00.0 m", style);
  for (int tenths = 1; tenths < 50; ++tenths) {
    // Zero padding keeps the labels equally long: 37 tenths gives "03.7 m". The 49 new labels far
    // exceed a budget of about three.
    textures.Get(fmt::format("{:02}.{} m", tenths / 10, tenths % 10), style);
  }
  EXPECT_LE(textures.Bytes(), one * 3);
  EXPECT_EQ(renderer->Textures().Count(), textures.Count());
  EXPECT_EQ(renderer->Textures().Get(first), nullptr);  // released long ago
  EXPECT_TRUE(textures.Get("00.0 m", style).Valid());   // and drawn again when asked
}

// The inner scope destroys the TextTextures while the renderer is still alive to be counted.
TEST_F(TextTexturesTest, ReleasesItsTexturesWhenGone) {
  {
    TextTextures textures(text, renderer->Textures());
    textures.Get("PAUSED", style);
    EXPECT_EQ(renderer->Textures().Count(), 1u);
  }
  EXPECT_EQ(renderer->Textures().Count(), 0u);
}

}  // namespace
}  // namespace engine
