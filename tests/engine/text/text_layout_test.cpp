#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Ten pixels a character (UTF-8 sequences count once), so widths are easy to reason about.
int TenPerCharacter(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n * 10;
}

TEST(WrapText, BreaksAtSpacesNewlinesAndInsideOverlongWords) {
  struct Case {
    const char* text;
    int maxWidth;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"one two three", 70, {"one two", "three"}},
      {"one two three", 0, {"one two three"}},
      {"one two three", 1000, {"one two three"}},
      {"top\nbottom", 0, {"top", "bottom"}},
      {"a b\n\nc", 100, {"a b", "", "c"}},
      {"abcdefghij", 30, {"abc", "def", "ghi", "j"}},
      {"ab abcdefg", 40, {"ab", "abcd", "efg"}},
      {"\xC3\xA9\xC3\xA9\xC3\xA9", 20, {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},  // never split "é"
      {"", 50, {""}},
      {"x", 5, {"x"}},  // a character wider than the line still gets one
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrapText(c.text, c.maxWidth, TenPerCharacter), c.lines)
        << '"' << c.text << "\" at " << c.maxWidth;
  }
}

TEST(AlignInBox, PlacesContentByBothAlignments) {
  struct Case {
    HAlign h;
    VAlign v;
    int x, y;
  };
  // 40 x 10 content in a 101 x 50 box.
  const Case cases[] = {
      {HAlign::Left, VAlign::Top, 0, 0},       {HAlign::Centre, VAlign::Middle, 30, 20},
      {HAlign::Right, VAlign::Bottom, 61, 40}, {HAlign::Right, VAlign::Top, 61, 0},
      {HAlign::Left, VAlign::Bottom, 0, 40},
  };
  for (const Case& c : cases) {
    const TextPoint p = AlignInBox(40, 10, 101, 50, c.h, c.v);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
  }
  // Larger than the box: centring still leans to the top left.
  const TextPoint over = AlignInBox(13, 13, 10, 10, HAlign::Centre, VAlign::Middle);
  EXPECT_EQ(over.x, -2);
  EXPECT_EQ(over.y, -2);
}

}  // namespace
}  // namespace engine
