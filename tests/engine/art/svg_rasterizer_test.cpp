/*
 * Checks how SVG text turns into an RGBA image with straight alpha: where shapes land, what
 * partial opacity does to colour, which size each fit gives and what a bad picture leaves behind.
 * The static call parses and draws in one go, while the size tests keep one parsed picture and
 * draw from it. Ok is asserted before the sizes of such a picture are relied on.
 */
#include "engine/art/svg_rasterizer.h"

#include <gtest/gtest.h>

#include "engine/log/log_capture.h"

namespace engine {
namespace {

// 100 x 50 picture: an opaque red square at (10, 10)-(30, 30) and a half-transparent blue
// square at (60, 10)-(80, 30) on a transparent ground.
constexpr const char* kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">
  <rect x="10" y="10" width="20" height="20" fill="#ff0000"/>
  <rect x="60" y="10" width="20" height="20" fill="#0080ff" fill-opacity="0.5"/>
</svg>)";

TEST(SvgRasterizer, DrawsShapesWhereTheyAreAtTheRequestedScale) {
  // Only the width counts for this fit: 200 over a natural 100 gives scale 2, and the height of 0
  // is replaced by 100.
  const Image image = SvgRasterizer::Rasterize(kPicture, {200, 0, Fit::Width});
  ASSERT_EQ(image.width, 200);
  ASSERT_EQ(image.height, 100);
  // Scale 2: the red square covers (20, 20)-(60, 60).
  for (auto [x, y] : {std::pair{21, 21}, {40, 40}, {58, 58}}) {
    const std::uint8_t* p = image.Pixel(x, y);
    EXPECT_EQ(p[0], 255) << x << "," << y;
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[3], 255);
  }
  // The first three points lie just outside the red square, two pixels off its edges, so a shape
  // that is shifted or too large shows. The point (150, 80) is below the blue square, which ends
  // at y = 60.
  for (auto [x, y] : {std::pair{18, 40}, {62, 40}, {40, 62}, {150, 80}, {0, 0}}) {
    EXPECT_EQ(image.Pixel(x, y)[3], 0) << x << "," << y;
  }
}

TEST(SvgRasterizer, HalfTransparentColourComesBackStraight) {
  const Image image = SvgRasterizer::Rasterize(kPicture, {200, 0, Fit::Width});
  // At scale 2 the blue square covers (120, 20)-(160, 60), so this is its middle, away from
  // smoothed edges.
  const std::uint8_t* p = image.Pixel(140, 40);
  // Premultiplied, the blue would read (0, 64, 128); straight it keeps its own colour.
  EXPECT_NEAR(p[0], 0, 1);
  EXPECT_NEAR(p[1], 0x80, 2);
  EXPECT_NEAR(p[2], 0xff, 2);
  EXPECT_NEAR(p[3], 128, 1);
}

TEST(SvgRasterizer, FitsKeepTheAspectRatio) {
  const SvgRasterizer picture(kPicture);  // 2:1
  ASSERT_TRUE(picture.Ok());
  EXPECT_DOUBLE_EQ(picture.AspectRatio(), 2.0);
  EXPECT_DOUBLE_EQ(picture.NaturalWidth(), 100);
  EXPECT_DOUBLE_EQ(picture.NaturalHeight(), 50);
  struct Case {
    ArtSize size;
    int width, height;
  };
  // The 999s must have no effect on their fits. Inside takes the smaller scale: for 300 x 60 that
  // is min(3, 1.2), giving 120 x 60. A width of 1 would make the height 0.5, yet the image must
  // still be one pixel high.
  const Case cases[] = {
      {{200, 999, Fit::Width}, 200, 100}, {{999, 30, Fit::Height}, 60, 30},
      {{100, 100, Fit::Inside}, 100, 50}, {{300, 60, Fit::Inside}, 120, 60},
      {{50, 80, Fit::Stretch}, 50, 80},   {{1, 0, Fit::Width}, 1, 1},
  };
  for (const Case& c : cases) {
    const Image image = picture.Rasterize(c.size);
    EXPECT_EQ(image.width, c.width) << c.size.Key();
    EXPECT_EQ(image.height, c.height) << c.size.Key();
    EXPECT_EQ(image.rgba.size(), static_cast<size_t>(c.width) * c.height * 4);
  }
}

TEST(SvgRasterizer, StretchFillsTheBoxInBothDirections) {
  const Image image = SvgRasterizer::Rasterize(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10" fill="#00ff00"/></svg>)",
      {40, 10, Fit::Stretch});
  ASSERT_EQ(image.width, 40);
  // Keeping the aspect would leave the square picture 10 pixels wide in a box of 40, so at least
  // one of the outer columns would be transparent.
  for (int x : {0, 20, 39}) EXPECT_EQ(image.Pixel(x, 5)[3], 255) << x;
}

TEST(SvgRasterizer, TakesTheAspectFromTheViewBoxWhenThereIsNoSize) {
  const SvgRasterizer picture(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 90"><circle cx="15" cy="45" r="10"/></svg>)");
  ASSERT_TRUE(picture.Ok());
  EXPECT_NEAR(picture.AspectRatio(), 1.0 / 3.0, 1e-9);
  EXPECT_DOUBLE_EQ(picture.NaturalWidth(), 30);
  EXPECT_DOUBLE_EQ(picture.NaturalHeight(), 90);
  const Image image = picture.Rasterize({100, 100, Fit::Inside});
  // The height limits the scale to 100 / 90, which makes the width 33.3 and the image 33 pixels
  // wide.
  EXPECT_EQ(image.width, 33);
  EXPECT_EQ(image.height, 100);
}

TEST(SvgRasterizer, BadPicturesAreLoggedAndGiveAnEmptyImage) {
  const char* bad[] = {"", "not svg at all", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect",
                       "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>"};
  for (const char* text : bad) {
    // A fresh capture for each text, so that an error logged for one cannot satisfy the check for
    // the next.
    LogCapture log;
    const Image image = SvgRasterizer::Rasterize(text, {64, 64, Fit::Inside});
    EXPECT_TRUE(image.Empty()) << text;
    EXPECT_TRUE(log.Contains(spdlog::level::err, "SVG picture")) << text;
  }
}

}  // namespace
}  // namespace engine
