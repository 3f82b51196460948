// Noise, rock, gradients and shadows: tiling, determinism and where the colours land.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/art/linear_gradient.h"
#include "engine/art/noise_texture.h"
#include "engine/art/radial_gradient.h"
#include "engine/art/rock_texture.h"
#include "engine/art/soft_shadow.h"
#include "engine/art/value_noise.h"

namespace engine {
namespace {

// The largest change over the four channels, not their sum, so a step in alpha alone counts as
// much as one in colour. The bytes promote to int before the subtraction, so a negative difference
// reaches abs intact.
int Difference(const Image& image, int x0, int y0, int x1, int y1) {
  int most = 0;
  for (int c = 0; c < 4; ++c)
    most = std::max(most, std::abs(image.Pixel(x0, y0)[c] - image.Pixel(x1, y1)[c]));
  return most;
}

// The mean step between neighbours inside the image, and across its wrap-around seams.
struct Steps {
  double inside = 0;
  double seam = 0;
};

// Compares each pixel with its right and lower neighbour, wrapping at the far edges, so the last
// column is measured against the first and the last row against the top one. In a 96 x 160 image,
// 96 + 160 - 1 = 255 pixels count as seam and the other 15105 as inside. The image must be at
// least 2 x 2, or insideCount stays 0 and the mean is not a number.
Steps MeasureSteps(const Image& image) {
  double inside = 0, seam = 0;
  int insideCount = 0, seamCount = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int right = (x + 1) % image.width, down = (y + 1) % image.height;
      const int step = Difference(image, x, y, right, y) + Difference(image, x, y, x, down);
      // A seam pixel adds both of its steps to the seam sum, though only the corner pixel crosses
      // an edge with both. With ordinary steps of 2 and crossings of 10, the seam reads about 12
      // against 4 inside, so a visible edge still stands out.
      const bool onSeam = x + 1 == image.width || y + 1 == image.height;
      (onSeam ? seam : inside) += step;
      ++(onSeam ? seamCount : insideCount);
    }
  }
  return Steps{inside / insideCount, seam / seamCount};
}

// Keeps the top left part, copying whole rows of four bytes per pixel. The requested size must fit
// inside the source, since nothing here clamps it.
Image Crop(const Image& image, int width, int height) {
  Image out = Image::Blank(width, height);
  for (int y = 0; y < height; ++y)
    std::copy(image.Pixel(0, y), image.Pixel(0, y) + width * 4, out.Pixel(0, y));
  return out;
}

// The periods are 5 across and 3 down. Shifting by -10 and -6 goes back two whole periods and
// mostly into negative coordinates, such as 0.3 to -9.7, where a plain remainder would come out
// negative. The fractal sum must repeat with the same periods, so its finer octaves have to wrap
// within them too.
TEST(ValueNoise, RepeatsEveryPeriodInBothDirections) {
  const ValueNoise noise(42, 5, 3);
  for (float x : {0.0f, 0.3f, 1.7f, 4.9f}) {
    for (float y : {0.0f, 0.5f, 2.2f}) {
      EXPECT_NEAR(noise.At(x, y), noise.At(x + 5, y), 1e-5f);
      EXPECT_NEAR(noise.At(x, y), noise.At(x, y + 3), 1e-5f);
      EXPECT_NEAR(noise.At(x, y), noise.At(x - 10, y - 6), 1e-5f);
      EXPECT_NEAR(noise.Fractal(x, y, 5, 0.5f), noise.Fractal(x + 5, y + 3, 5, 0.5f), 1e-5f);
    }
  }
}

TEST(ValueNoise, TabledLatticesGiveTheSameNoiseAsHashing) {
  const ValueNoise hashed(9, 3, 5, 0), tabled(9, 3, 5, 6);
  for (int i = 0; i < 300; ++i) {
    // The samples run from -7 to about 44.7 across and from -3 to about 84 down, so they cover
    // negative coordinates and many repeats of the 3 x 5 lattice. The comparison is exact: the
    // last constructor argument may change how the noise is computed but not a single bit of the
    // result.
    const float x = i * 0.173f - 7, y = i * 0.291f - 3;
    EXPECT_EQ(hashed.Fractal(x, y, 6, 0.6f), tabled.Fractal(x, y, 6, 0.6f)) << x << "," << y;
  }
}

TEST(ValueNoise, RowsMatchPointSamples) {
  const ValueNoise noise(11, 4, 7, 3);
  float row[50];
  for (float y : {0.1f, 3.5f, 6.99f, 12.25f}) {
    // The row starts left of zero and ends at -0.3 + 0.37 * 49 = 17.83, more than four periods of
    // 4 along, and y = 12.25 lies past the period of 7. Wrapping inside a row is therefore covered
    // as well as its start.
    noise.FractalRow(-0.3f, 0.37f, y, 50, 5, 0.55f, row);
    for (int i = 0; i < 50; ++i) {
      EXPECT_NEAR(row[i], noise.Fractal(-0.3f + 0.37f * i, y, 5, 0.55f), 1e-5f) << i << "," << y;
    }
  }
}

TEST(ValueNoise, StaysInRangeAndDependsOnTheSeed) {
  const ValueNoise a(1, 8, 8), b(2, 8, 8);
  int differing = 0;
  for (int i = 0; i < 200; ++i) {
    const float x = i * 0.37f, y = i * 0.11f;
    const float v = a.Fractal(x, y, 4, 0.5f);
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
    // Two seeds may agree by chance at a few points, so more than 150 of the 200 samples have to
    // differ by over 0.001 instead of all of them.
    if (std::abs(v - b.Fractal(x, y, 4, 0.5f)) > 1e-3f) ++differing;
  }
  EXPECT_GT(differing, 150);
}

struct TextureCase {
  const char* name;
  std::function<Image(int, int)> draw;
};

// Shared by the seam test and the same-seed test, so an entry added here is held to both. Each
// draw must depend on nothing but its width and height.
const TextureCase kTileableTextures[] = {
    {"noise",
     [](int w, int h) {
       return NoiseTexture{.seed = 7, .cellsX = 4, .cellsY = 6, .contrast = 2}.Draw(w, h);
     }},
    {"rock", [](int w, int h) { return RockTexture{.seed = 7}.Draw(w, h); }},
    {"cartoon rock", [](int w, int h) { return RockTexture{.seed = 9, .levels = 4}.Draw(w, h); }},
};

TEST(ProceduralTextures, TileWithoutASeam) {
  for (const TextureCase& c : kTileableTextures) {
    const Image image = c.draw(96, 160);
    ASSERT_EQ(image.width, 96) << c.name;
    const Steps steps = MeasureSteps(image);
    // A flat picture has no steps at all and would pass the seam limit below as 0 <= 0.5, so it is
    // ruled out first.
    EXPECT_GT(steps.inside, 0) << c.name << " is flat";
    // Across the edges the texture changes about as much as between neighbours inside it.
    EXPECT_LE(steps.seam, steps.inside * 1.3 + 0.5)
        << c.name << " " << steps.seam << " vs " << steps.inside;
    // The measure has teeth: a piece cut from a larger tile does show its seam.
    const Steps cut = MeasureSteps(Crop(c.draw(128, 200), 96, 160));
    // Cutting 96 x 160 out of a 128 x 200 tile puts together edges that were never neighbours. If
    // this fails, the seam limit above proves nothing for that texture.
    EXPECT_GT(cut.seam, cut.inside * 1.5) << c.name << " " << cut.seam << " vs " << cut.inside;
  }
}

TEST(ProceduralTextures, SameSeedSamePixelsOtherSeedOthers) {
  for (const TextureCase& c : kTileableTextures) {
    EXPECT_EQ(c.draw(64, 64).rgba, c.draw(64, 64).rgba) << c.name;
  }
  EXPECT_NE(RockTexture{.seed = 1}.Draw(64, 64).rgba, RockTexture{.seed = 2}.Draw(64, 64).rgba);
  // The recipes have to differ wherever the settings do, even for a single field such as the seed
  // or the octave count.
  EXPECT_NE(RockTexture{.seed = 1}.Recipe(), RockTexture{.seed = 2}.Recipe());
  EXPECT_NE(NoiseTexture{.octaves = 3}.Recipe(), NoiseTexture{.octaves = 4}.Recipe());
}

TEST(ProceduralTextures, RockStaysBetweenItsTones) {
  // With cracks and grain at zero, the red channel has to stay between the two tones, both ends
  // included.
  const RockTexture rock{.cracks = 0, .grain = 0};
  const Image image = rock.Draw(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const std::uint8_t* p = image.Pixel(x, y);
      EXPECT_GE(p[0], rock.dark.r);
      EXPECT_LE(p[0], rock.light.r);
      EXPECT_EQ(p[3], 255);
    }
  }
}

TEST(Gradients, LinearRunsFromFirstStopToLast) {
  const LinearGradient gradient{.stops = {{0, {255, 0, 0, 255}}, {1, {0, 0, 255, 255}}}};
  const Image image = gradient.Draw(8, 100);
  // One row of 100 is worth about 2.5 levels, so the limits of 245 and 10 leave room for a first
  // and last row that do not sit exactly on the stops.
  EXPECT_GT(image.Pixel(4, 0)[0], 245);
  EXPECT_LT(image.Pixel(4, 99)[0], 10);
  EXPECT_GT(image.Pixel(4, 99)[2], 245);
  EXPECT_NEAR(image.Pixel(4, 50)[0], 127, 4);
  EXPECT_EQ(image.Pixel(0, 50)[0], image.Pixel(7, 50)[0]);  // top to bottom only
}

TEST(Gradients, RadialRunsFromCentreOutAndKeepsStraightAlpha) {
  const RadialGradient glow{.stops = {{0, {255, 215, 30, 255}}, {1, {255, 215, 30, 0}}}};
  const Image image = glow.Draw(64, 64);
  EXPECT_GT(image.Pixel(32, 32)[3], 240);
  // The corner lies about 45 pixels from the centre, beyond the last stop at 32, and so takes that
  // stop's zero alpha.
  EXPECT_EQ(image.Pixel(0, 0)[3], 0);
  // Half-way out, half covered, and still the stop's own colour.
  const std::uint8_t* mid = image.Pixel(48, 32);
  // Pixel 48 is 16 of 32 pixels out, hence an alpha near 128. Premultiplied colour would read
  // about 128 and 108 here instead of 255 and 215.
  EXPECT_NEAR(mid[3], 128, 12);
  EXPECT_NEAR(mid[0], 255, 3);
  EXPECT_NEAR(mid[1], 215, 3);
}

TEST(SoftShadow, ShadowOfAPictureIsBlurredAndGrownByItsRadius) {
  Image square = Image::Blank(40, 40);
  // Sets the alpha byte of each pixel, making the square opaque. The shadow takes its shape from
  // this and its colour from the ink.
  for (size_t i = 3; i < square.rgba.size(); i += 4) square.rgba[i] = 255;
  const Rgba8 ink{20, 10, 0, 200};
  const Image shadow = ShadowOf(square, 12, ink);
  // The 40 pixels grow by the radius of 12 on both sides: 40 + 2 * 12 = 64. The square now covers
  // 12 to 51, and its centre is further than 12 from every edge, so the full ink alpha of 200
  // survives there.
  ASSERT_EQ(shadow.width, 64);
  ASSERT_EQ(shadow.height, 64);
  EXPECT_EQ(shadow.Pixel(32, 32)[3], 200);
  EXPECT_EQ(shadow.Pixel(0, 0)[3], 0);
  EXPECT_EQ(shadow.Pixel(32, 32)[0], 20);
  // Across the square's old edge (x = 12) the alpha falls smoothly, about half at the edge.
  int previous = 256;
  // Walks outwards from inside the square. Starting previous at 256, above any byte, lets the
  // first comparison pass.
  for (int x = 26; x >= 0; --x) {
    const int a = shadow.Pixel(x, 32)[3];
    EXPECT_LE(a, previous) << x;
    previous = a;
  }
  EXPECT_NEAR(shadow.Pixel(12, 32)[3], 100, 20);
  // Column 8 was outside the square, so alpha here shows that the blur spreads outwards as well as
  // inwards.
  EXPECT_GT(shadow.Pixel(8, 32)[3], 0);
}

TEST(SoftShadow, RecipeShapeFadesToNothingAtTheEdges) {
  for (auto shape : {SoftShadow::Shape::RoundedBox, SoftShadow::Shape::Ellipse}) {
    const Image image = SoftShadow{.shape = shape, .colour = {0, 0, 0, 255}}.Draw(100, 60);
    EXPECT_EQ(image.Pixel(50, 30)[3], 255);
    EXPECT_LT(image.Pixel(0, 30)[3], 8);
    EXPECT_LT(image.Pixel(50, 0)[3], 8);
    // The corner is further from either shape than the middle of an edge, so it must be exactly
    // zero where those only have to be faint.
    EXPECT_EQ(image.Pixel(0, 0)[3], 0);
  }
}

}  // namespace
}  // namespace engine
