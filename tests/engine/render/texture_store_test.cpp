#include "engine/render/texture_store.h"

#include <gtest/gtest.h>

#include "engine/render/alpha_bleed.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

Image Filled(int w, int h, std::uint8_t alpha) {
  Image image = Image::Blank(w, h);
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = alpha;
  return image;
}

class TextureStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::Create({.width = 64, .height = 64, .headless = true});
    ASSERT_NE(renderer, nullptr);
  }
  TextureStore& store() { return renderer->Textures(); }
  std::unique_ptr<Renderer> renderer;
};

TEST_F(TextureStoreTest, ReleasedHandlesReadAsMissingEvenWhenTheSlotIsReused) {
  const TextureHandle first = store().Create(Filled(4, 4, 255));
  ASSERT_NE(store().Get(first), nullptr);
  store().Release(first);
  EXPECT_EQ(store().Get(first), nullptr);
  const TextureHandle second = store().Create(Filled(2, 2, 255));
  EXPECT_EQ(second.index, first.index);
  EXPECT_EQ(store().Get(first), nullptr);
  ASSERT_NE(store().Get(second), nullptr);
  EXPECT_EQ(store().Get(second)->width, 2);
  store().Release(first);  // a stale handle must not free the new texture
  EXPECT_NE(store().Get(second), nullptr);
  EXPECT_EQ(store().Count(), 1u);
}

TEST_F(TextureStoreTest, KeyedPicturesAreReplacedInPlace) {
  const TextureHandle rock = store().Create(Filled(4, 4, 255), "rock@1080");
  EXPECT_EQ(store().Find("rock@1080"), rock);
  EXPECT_FALSE(store().Find("bird@1080").Valid());
  const TextureHandle again = store().Create(Filled(8, 4, 128), "rock@1080");
  EXPECT_EQ(again, rock);
  EXPECT_EQ(store().Get(rock)->width, 8);
  EXPECT_FALSE(store().Get(rock)->opaque);
  EXPECT_EQ(store().Count(), 1u);
  store().Release(rock);
  EXPECT_FALSE(store().Find("rock@1080").Valid());
}

TEST_F(TextureStoreTest, RefusesEmptyPictures) {
  EXPECT_FALSE(store().Create(Image{}).Valid());
  Image shortImage{4, 4, std::vector<std::uint8_t>(8, 255)};
  EXPECT_FALSE(store().Create(shortImage).Valid());
  EXPECT_EQ(store().Count(), 0u);
}

TEST_F(TextureStoreTest, OpaqueFlagFollowsTheAlphaChannel) {
  EXPECT_TRUE(store().Get(store().Create(Filled(4, 4, 255)))->opaque);
  Image oneHole = Filled(4, 4, 255);
  oneHole.Pixel(3, 3)[3] = 0;
  EXPECT_FALSE(store().Get(store().Create(oneHole))->opaque);
}

TEST(AlphaBleedTest, TransparentNeighboursTakeTheVisibleColourAndStayTransparent) {
  Image image = Image::Blank(3, 1);
  std::uint8_t* middle = image.Pixel(1, 0);
  middle[0] = 200;
  middle[1] = 100;
  middle[2] = 50;
  middle[3] = 255;
  BleedTransparentEdges(image);
  for (int x : {0, 2}) {
    const std::uint8_t* p = image.Pixel(x, 0);
    EXPECT_EQ(p[0], 200);
    EXPECT_EQ(p[1], 100);
    EXPECT_EQ(p[2], 50);
    EXPECT_EQ(p[3], 0);
  }
}

}  // namespace
}  // namespace engine
