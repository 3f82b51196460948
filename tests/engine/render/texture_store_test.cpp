/*
 * Checks how the texture store hands out, replaces and releases textures, what it records about
 * their alpha, and how colour is bled into transparent pixels. The fixture's small headless
 * renderer exists only to own the store. The last test ties both halves together: the visible
 * rectangle the store must report is the one handed to the faster bleeding routine, whose output
 * is compared with bleeding the whole picture.
 */
#include "engine/render/texture_store.h"

#include <gtest/gtest.h>

#include "engine/render/alpha_bleed.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Sets only the alpha bytes, every fourth from index 3, since these tests look at size and opacity
// and not at colour.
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
  // The slot is taken again, so the index alone cannot tell the two handles apart; the old one
  // must still read as missing.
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
  // A known key keeps its handle while size and opacity follow the new picture, so holders of the
  // old handle see the 8 pixel wide one and the count stays at 1.
  const TextureHandle again = store().Create(Filled(8, 4, 128), "rock@1080");
  EXPECT_EQ(again, rock);
  EXPECT_EQ(store().Get(rock)->width, 8);
  EXPECT_FALSE(store().Get(rock)->opaque);
  EXPECT_EQ(store().Count(), 1u);
  // Releasing has to forget the key too, or Find would return a dead handle.
  store().Release(rock);
  EXPECT_FALSE(store().Find("rock@1080").Valid());
}

TEST_F(TextureStoreTest, RefusesEmptyPictures) {
  EXPECT_FALSE(store().Create(Image{}).Valid());
  // Claims 4 x 4 pixels, which need 64 bytes, but carries 8; the store must refuse it before
  // reading past the end.
  Image shortImage{4, 4, std::vector<std::uint8_t>(8, 255)};
  EXPECT_FALSE(store().Create(shortImage).Valid());
  EXPECT_EQ(store().Count(), 0u);
}

TEST_F(TextureStoreTest, OpaqueFlagFollowsTheAlphaChannel) {
  EXPECT_TRUE(store().Get(store().Create(Filled(4, 4, 255)))->opaque);
  Image oneHole = Filled(4, 4, 255);
  // The hole is the very last pixel, so a scan that stops early would wrongly call the picture
  // opaque.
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

// Pictures whose visible pixels sit in the middle, against an edge, in a corner, alone, or nowhere:
// the store's visible rectangle and the bleeding around it, which only looks next to that
// rectangle, must match a plain scan of every pixel.
TEST_F(TextureStoreTest, VisibleRectangleAndBleedingMatchAFullScan) {
  struct Case {
    const char* name;
    int x0, y0, x1, y1;  // the visible block, [x0, x1) x [y0, y1); empty for none
    // Given as x, y, width, height, unlike the block's exclusive ends: columns 3..6 and rows 2..5
    // become {3, 2, 3, 3}.
    SDL_Rect visible;
  };
  const Case cases[] = {{"middle", 3, 2, 6, 5, {3, 2, 3, 3}},
                        {"left and top edges", 0, 0, 2, 3, {0, 0, 2, 3}},
                        {"bottom-right corner", 7, 6, 9, 8, {7, 6, 2, 2}},
                        {"one pixel", 4, 4, 5, 5, {4, 4, 1, 1}},
                        {"nothing visible", 0, 0, 0, 0, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image image = Image::Blank(9, 8);
    for (int y = c.y0; y < c.y1; ++y) {
      for (int x = c.x0; x < c.x1; ++x) {
        std::uint8_t* p = image.Pixel(x, y);
        // Colours differ by column and row, so bleeding from the wrong neighbour shows. The
        // largest values, 160 and 210, still fit a byte, and alpha stays between 100 and 108, so
        // no picture counts as opaque.
        p[0] = static_cast<std::uint8_t>(20 * x);
        p[1] = static_cast<std::uint8_t>(30 * y);
        p[2] = 90;
        p[3] = static_cast<std::uint8_t>(100 + x);
      }
    }
    const TextureInfo* info = store().Get(store().Create(image));
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->opaque);
    EXPECT_EQ(info->visible.x, c.visible.x);
    EXPECT_EQ(info->visible.y, c.visible.y);
    EXPECT_EQ(info->visible.w, c.visible.w);
    EXPECT_EQ(info->visible.h, c.visible.h);

    Image expected = image;
    BleedTransparentEdges(expected);
    // Packs the picture before any bleeding, alpha in the top byte, because the routine below
    // works on this buffer. The cast keeps the shift by 24 unsigned.
    std::vector<std::uint32_t> argb(static_cast<size_t>(image.width) * image.height);
    for (size_t i = 0; i < argb.size(); ++i) {
      const std::uint8_t* p = &image.rgba[i * 4];
      argb[i] = static_cast<std::uint32_t>(p[3]) << 24 | p[0] << 16 | p[1] << 8 | p[2];
    }
    // Wants exclusive right and bottom edges, so width and height are added to the corner: {3, 2,
    // 3, 3} is passed as {3, 2, 6, 5}. With nothing visible all four are 0.
    BleedTransparentEdgesInto(
        image, {c.visible.x, c.visible.y, c.visible.x + c.visible.w, c.visible.y + c.visible.h},
        argb.data());
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const std::uint8_t* e = expected.Pixel(x, y);
        const std::uint32_t want =
            static_cast<std::uint32_t>(e[3]) << 24 | e[0] << 16 | e[1] << 8 | e[2];
        // Compares all four channels exactly, so transparent pixels must match in their hidden
        // colour as well as in alpha.
        ASSERT_EQ(argb[static_cast<size_t>(y) * image.width + x], want) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace engine
