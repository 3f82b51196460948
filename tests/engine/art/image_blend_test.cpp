/*
 * Checks the blending of one picture over another at an offset, with alpha kept separate from
 * colour, and the reading and writing of hex colours. Small flat pictures go through BlendOver and
 * single pixels are read back, so each expected value can be worked out by hand.
 */
#include "engine/art/image_blend.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Image Filled(int w, int h, Rgba8 c) {
  Image image = Image::Blank(w, h);
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = c.r, image.rgba[i + 1] = c.g, image.rgba[i + 2] = c.b, image.rgba[i + 3] = c.a;
  }
  return image;
}

Rgba8 At(const Image& image, int x, int y) {
  const std::uint8_t* p = image.Pixel(x, y);
  return Rgba8{p[0], p[1], p[2], p[3]};
}

// Results may differ by 1 from the expected channels, which leaves room for rounding.
TEST(BlendOver, CompositesStraightAlpha) {
  struct Case {
    Rgba8 under, over, want;
  };
  // In the last case red shows 0.5 of a total coverage of 0.75, or two thirds, giving 170. Blue
  // shows 0.25 of it, one third, giving 85.
  const Case cases[] = {
      {{0, 0, 255, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}},    // opaque covers
      {{0, 0, 255, 255}, {255, 0, 0, 0}, {0, 0, 255, 255}},      // transparent leaves alone
      {{0, 0, 0, 0}, {10, 20, 30, 77}, {10, 20, 30, 77}},        // onto nothing: itself
      {{0, 0, 255, 255}, {255, 0, 0, 128}, {128, 0, 127, 255}},  // half red over blue
      // Half over half: coverage 1 - 0.5 * 0.5, and the colours weighted by what each shows.
      {{0, 0, 255, 128}, {255, 0, 0, 128}, {170, 0, 85, 192}},
  };
  for (const Case& c : cases) {
    Image target = Filled(1, 1, c.under);
    BlendOver(target, Filled(1, 1, c.over), 0, 0);
    const Rgba8 got = At(target, 0, 0);
    EXPECT_NEAR(got.r, c.want.r, 1) << c.over.ToHex() << " over " << c.under.ToHex();
    EXPECT_NEAR(got.g, c.want.g, 1);
    EXPECT_NEAR(got.b, c.want.b, 1);
    EXPECT_NEAR(got.a, c.want.a, 1);
  }
}

TEST(BlendOver, ClipsAtEveryEdge) {
  const Rgba8 red{255, 0, 0, 255};
  // At -2 the 4 x 4 picture covers columns 0 and 1 of the target, at 3 it covers columns 3 and 4,
  // and at 10 or -10 it misses altogether and must change nothing.
  for (auto [x, y] : {std::pair{-2, -2}, {3, 3}, {-2, 3}, {3, -2}, {-10, 0}, {10, 0}}) {
    Image target = Image::Blank(5, 5);
    BlendOver(target, Filled(4, 4, red), x, y);
    for (int ty = 0; ty < 5; ++ty) {
      for (int tx = 0; tx < 5; ++tx) {
        const bool inside = tx >= x && tx < x + 4 && ty >= y && ty < y + 4;
        EXPECT_EQ(At(target, tx, ty).a, inside ? 255 : 0)
            << x << "," << y << " at " << tx << "," << ty;
      }
    }
  }
}

TEST(Rgba8, ReadsHexCodes) {
  EXPECT_EQ(Rgba8::FromHex("#FFD71E"), (Rgba8{0xFF, 0xD7, 0x1E, 255}));
  EXPECT_EQ(Rgba8::FromHex("2b2b2b80"), (Rgba8{0x2B, 0x2B, 0x2B, 0x80}));
  // Only 6 or 8 digits are accepted, so 3, 5, 7 and 9 fail, as do letters beyond F.
  for (const char* bad : {"", "#", "#FFF", "#FFD71", "#GGD71E", "#FFD71E0", "#FFD71E000"}) {
    EXPECT_FALSE(Rgba8::FromHex(bad).has_value()) << bad;
  }
  EXPECT_EQ(Rgba8::FromRgb(0xB07A4F).ToHex(), "#b07a4fff");
}

}  // namespace
}  // namespace engine
