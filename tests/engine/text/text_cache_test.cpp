/*
 * Checks that rendered text pictures are reused by text and style, and dropped by least recent use
 * once a byte budget is exceeded. The tests read the hit, miss, count and byte counters to tell a
 * reused picture from a redrawn one, since both would look the same.
 */
#include "engine/text/text_cache.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class TextCacheTest : public ::testing::Test {
 protected:
  FontLibrary fonts;
  // Built from fonts, which therefore has to be declared first.
  TextRenderer renderer{fonts};
  TextStyle style{.size = 24};
};

TEST_F(TextCacheTest, SameTextAndStyleIsDrawnOnce) {
  TextCache cache(renderer);
  const auto first = cache.Get("123.4 m", style);
  EXPECT_EQ(cache.Get("123.4 m", style), first);
  EXPECT_EQ(cache.Hits(), 1);
  EXPECT_EQ(cache.Misses(), 1);
  // Any difference in text or style is another picture.
  TextStyle red = style;
  red.colour = Rgba8::FromRgb(0xB03739);
  TextStyle outlined = style;
  outlined.outline = 2;
  TextStyle bold = style;
  bold.weight = FontWeight::Bold;
  TextStyle bigger = style;
  bigger.size = 25;
  for (const TextStyle& other : {red, outlined, bold, bigger}) {
    EXPECT_NE(cache.Get("123.4 m", other), first);
  }
  EXPECT_NE(cache.Get("123.5 m", style), first);
  // One miss for the first picture, four for the changed styles and one for the changed text.
  EXPECT_EQ(cache.Misses(), 6);
  EXPECT_EQ(cache.Count(), 6u);
}

TEST_F(TextCacheTest, EvictsTheLeastRecentlyUsedWithinItsBudget) {
  // Digits all have the same advance, so these three pictures are the same size.
  const size_t one = renderer.Render("1111", style).rgba.size();
  ASSERT_EQ(renderer.Render("2222", style).rgba.size(), one);
  ASSERT_EQ(renderer.Render("3333", style).rgba.size(), one);
  // Two and a half pictures: two fit, while a third would need three and forces one out.
  TextCache cache(renderer, one * 2 + one / 2);  // room for two
  const auto a = cache.Get("1111", style);
  cache.Get("2222", style);
  EXPECT_EQ(cache.Get("1111", style), a);  // "1111" is now the most recent
  cache.Get("3333", style);                // so "2222" goes
  EXPECT_LE(cache.Bytes(), one * 2 + one / 2);
  EXPECT_EQ(cache.Count(), 2u);
  // Taken before the next lookups, so an unchanged count means "1111" was kept and one more means
  // "2222" had to be drawn again.
  const int misses = cache.Misses();
  EXPECT_EQ(cache.Get("1111", style), a);
  EXPECT_EQ(cache.Misses(), misses);
  cache.Get("2222", style);
  EXPECT_EQ(cache.Misses(), misses + 1);
}

TEST_F(TextCacheTest, APictureBiggerThanTheBudgetIsHandedOutNotKept) {
  // 64 bytes hold just 16 RGBA pixels, less than this text needs.
  TextCache cache(renderer, 64);
  EXPECT_FALSE(cache.Get("far too big", style)->Empty());
  EXPECT_EQ(cache.Count(), 0u);
  EXPECT_EQ(cache.Bytes(), 0u);
}

}  // namespace
}  // namespace engine
