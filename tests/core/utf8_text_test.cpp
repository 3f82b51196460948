// Text read from a save file another device wrote: ill-formed UTF-8 is replaced piece by piece the
// way a standard decoder reads it, and well-formed text is left exactly as it is.
#include "core/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace handhold {
namespace {

TEST(Utf8Text, IllFormedPartsBecomeOneReplacementEach) {
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"", ""},
      {"Unnamed Climber", "Unnamed Climber"},
      {"\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80", "\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80"},
      {"Rope\xFF", "Rope" + r},
      {"\xFF\xFE", r + r},
      {"\x80", r},  // a continuation byte alone
      {"\xE2\x82"
       "A",
       r + "A"},                            // a cut-short sequence is one part
      {"\xE2\x82", r},                      // cut short by the end
      {"\xC0\xAF", r + r},                  // overlong: the lead can start nothing
      {"\xE0\x80\xAF", r + r + r},          // overlong three-byte form
      {"\xED\xA0\x80", r + r + r},          // a surrogate
      {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
      {"\xF0\x9F\x98"
       "x",
       r + "x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8Text::Repaired(c.in), c.out) << testing::PrintToString(c.in);
    EXPECT_TRUE(Utf8Text::IsWellFormed(Utf8Text::Repaired(c.in)));
    EXPECT_EQ(Utf8Text::IsWellFormed(c.in), c.in == c.out) << testing::PrintToString(c.in);
  }
}

}  // namespace
}  // namespace handhold
