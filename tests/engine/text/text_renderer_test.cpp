/*
 * Renders real text with an installed font and checks the pixels by property instead of against
 * stored pictures. Most tests render an image, find the painted area with InkOf and compare its
 * edges or centre with the layout asked for, leaving a few pixels of tolerance for the shape of
 * the glyphs. Colour, outline, alignment, wrapping, boxes and empty text are covered, along with
 * the font file lookup that the renderer tests depend on.
 */
#include "engine/text/text_renderer.h"

#include <gtest/gtest.h>

#include "engine/log/log_capture.h"
#include "engine/text/font_finder.h"
#include "engine/text/ink.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

using testing::InkOf;

class TextRendererTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so a missing font gives this one
  // message instead of a string of pixel mismatches.
  void SetUp() override { ASSERT_TRUE(fonts.Ok()) << "DejaVu Sans must be installed"; }
  FontLibrary fonts;
  TextRenderer text{fonts};
  const Rgba8 gold = Rgba8::FromRgb(0xFFD71E);
  const Rgba8 ink = Rgba8::FromRgb(0x2B2B2B);
};

TEST(FindFontFile, FindsBothWeightsOfTheUiFontAndRefusesStrangers) {
  const auto regular = FindFontFile("DejaVu Sans", FontWeight::Regular);
  const auto bold = FindFontFile("DejaVu Sans", FontWeight::Bold);
  EXPECT_TRUE(std::filesystem::exists(regular)) << regular;
  EXPECT_TRUE(std::filesystem::exists(bold)) << bold;
  EXPECT_NE(regular, bold);
  // Capture starts after the two successful lookups, so the error found below comes from the
  // unknown family.
  LogCapture log;
  EXPECT_TRUE(FindFontFile("No Such Family Anywhere", FontWeight::Regular).empty());
  EXPECT_TRUE(log.Contains(spdlog::level::err, "\"No Such Family Anywhere\" is not installed"));
}

TEST_F(TextRendererTest, PaintsTheFillColourInsideTheImage) {
  const Image image = text.Render("STAMINA 42", {.size = 40, .colour = gold});
  ASSERT_FALSE(image.Empty());
  // Measured without the colour, which must not affect the size.
  EXPECT_EQ(image.height, text.Measure("STAMINA 42", {.size = 40}).height);
  const auto box = InkOf(image);
  ASSERT_TRUE(box.Any());
  EXPECT_GT(box.right - box.left, image.width / 2);
  // Coverage lives in alpha alone: every painted pixel is exactly the colour asked for.
  int opaque = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.Pixel(x, y);
      if (p[3] == 0) continue;
      EXPECT_EQ(Rgba8(p[0], p[1], p[2], 255), gold) << x << "," << y;
      opaque += p[3] == 255;
    }
  }
  // Guards the loop above, which would also pass on an image with hardly any paint.
  EXPECT_GT(opaque, 100);
}

TEST_F(TextRendererTest, ColourAlphaFadesTheText) {
  const Image image = text.Render("I", {.size = 40, .colour = Rgba8::FromRgb(0xFFFFFF, 128)});
  int most = 0;
  // Starts at the first alpha byte and steps over four-byte RGBA pixels. The strongest alpha
  // belongs to a fully covered pixel, so it must equal the colour's own 128.
  for (size_t i = 3; i < image.rgba.size(); i += 4) most = std::max<int>(most, image.rgba[i]);
  EXPECT_EQ(most, 128);
}

TEST_F(TextRendererTest, OutlineWidensTheTextAndLiesUnderTheFill) {
  const TextStyle plain{.weight = FontWeight::Bold, .size = 48, .colour = gold};
  TextStyle outlined = plain;
  outlined.outline = 4;
  outlined.outlineColour = ink;
  const Image a = text.Render("COIN", plain);
  const Image b = text.Render("COIN", outlined);
  // An outline of 4 adds 4 pixels on both sides, so 8 in each direction.
  EXPECT_EQ(b.width, a.width + 8);
  EXPECT_EQ(b.height, a.height + 8);
  const auto inkA = InkOf(a), inkB = InkOf(b);
  // The ink should grow by about 8 as well; 6 leaves room for faint edge pixels.
  EXPECT_GE((inkB.right - inkB.left) - (inkA.right - inkA.left), 6);
  // The outermost painted pixels are the outline's colour; the fill shows where the plain text
  // was solid, shifted by the outline.
  const int midY = inkB.CentreY();
  // The box's left edge comes from whichever row reaches furthest, so the middle row may still be
  // blank there. Walk right to its first painted pixel.
  int edge = inkB.left;
  while (b.Pixel(edge, midY)[3] == 0) ++edge;
  const std::uint8_t* rim = b.Pixel(edge, midY);
  EXPECT_EQ(Rgba8(rim[0], rim[1], rim[2], 255), ink);
  int fillChecked = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      // Partly covered pixels are skipped because the outline shows through them; where the plain
      // text was solid, the fill must hide the outline completely.
      if (a.Pixel(x, y)[3] != 255) continue;
      const std::uint8_t* p = b.Pixel(x + 4, y + 4);
      EXPECT_EQ(Rgba8(p[0], p[1], p[2], p[3]), gold) << x << "," << y;
      ++fillChecked;
    }
  }
  EXPECT_GT(fillChecked, 100);
}

TEST_F(TextRendererTest, LinesLineUpByTheStyle) {
  // A wide first line and a narrow second one; the second line's ink shows the alignment.
  const std::string twoLines = "WWWWWW\ni";
  for (HAlign align : {HAlign::Left, HAlign::Centre, HAlign::Right}) {
    const TextStyle style{.size = 32, .align = align};
    const Image image = text.Render(twoLines, style);
    // The second line begins one line skip down, so starting InkOf at that row leaves out the wide
    // first line.
    const int skip = text.LineSkip(style);
    ASSERT_GT(image.height, skip);
    const auto second = InkOf(image, 0, skip, image.width, image.height);
    ASSERT_TRUE(second.Any());
    if (align == HAlign::Left) EXPECT_LT(second.left, 6);
    // The first line sets the image width, so the narrow line's centre is compared with the middle
    // of the whole image.
    if (align == HAlign::Centre) EXPECT_NEAR(second.CentreX(), image.width / 2, 3);
    if (align == HAlign::Right) EXPECT_GT(second.right, image.width - 6);
  }
}

TEST_F(TextRendererTest, WrapsToTheWrapWidthIncludingTheOutline) {
  const TextStyle style{.size = 28, .outline = 3, .wrapWidth = 200};
  const std::string message =
      "A challenge has reset! Play the new challenge and you might be the first to complete it!";
  const Image image = text.Render(message, style);
  // The limit applies to the finished picture, with the outline's 3 pixels on either side counted
  // in. The lower bound below catches text that wraps far too early.
  EXPECT_LE(image.width, 200);
  EXPECT_GT(image.width, 120);
  EXPECT_GE(image.height, 4 * text.LineSkip(style));
  // Shows that the height follows the number of lines: one short line stays below two line skips.
  EXPECT_LT(text.Render("short", style).height, 2 * text.LineSkip(style));
}

TEST_F(TextRendererTest, RenderInBoxFillsTheBoxAndAlignsTheBlock) {
  struct Case {
    HAlign h;
    VAlign v;
  };
  // Three pairs are enough to use each horizontal and each vertical alignment once.
  for (const Case c : {Case{HAlign::Left, VAlign::Top}, Case{HAlign::Centre, VAlign::Middle},
                       Case{HAlign::Right, VAlign::Bottom}}) {
    // Horizontal alignment travels in the style, while the vertical one is a separate argument
    // because it only has meaning with a box.
    const Image box = text.RenderInBox("12.5 m", {.size = 30, .align = c.h}, 300, 120, c.v);
    ASSERT_EQ(box.width, 300);
    ASSERT_EQ(box.height, 120);
    const auto painted = InkOf(box);
    ASSERT_TRUE(painted.Any());
    switch (c.h) {
      case HAlign::Left:
        EXPECT_LT(painted.left, 8);
        break;
      case HAlign::Centre:
        EXPECT_NEAR(painted.CentreX(), 150, 4);
        break;
      case HAlign::Right:
        EXPECT_GT(painted.right, 290);
        break;
    }
    switch (c.v) {
      case VAlign::Top:
        EXPECT_LT(painted.top, 14);
        break;
      case VAlign::Middle:
        EXPECT_NEAR(painted.CentreY(), 60, 6);
        break;
      case VAlign::Bottom:
        EXPECT_GT(painted.bottom, 100);
        break;
    }
  }
  // Text that needs more room than the box is wrapped to its width and cut at its bottom.
  const Image cut = text.RenderInBox("one two three four five six seven eight nine ten",
                                     {.size = 30}, 120, 40, VAlign::Top);
  // The size stays exactly that of the box even though the wrapped text needs more height.
  EXPECT_EQ(cut.width, 120);
  EXPECT_EQ(cut.height, 40);
}

TEST_F(TextRendererTest, NothingToDrawGivesAnEmptyImage) {
  EXPECT_TRUE(text.Render("", {}).Empty());
  // A newline alone makes lines but no glyphs, so it counts as nothing to draw.
  EXPECT_TRUE(text.Render("\n", {}).Empty());
  EXPECT_EQ(text.Measure("", {}).width, 0);
}

}  // namespace
}  // namespace engine
