/*
 * Pins down the exact strings produced for numbers, distances, scores and clocks, first with
 * English punctuation and then with a comma-decimal locale. The number locale is shared state that
 * outlives a single formatting call, so the fixture puts English back before and after each test
 * and no test depends on the order they run in. The last two tests cover choosing a system locale
 * by name, including the fallback to English.
 */
#include "engine/text/number_format.h"

#include <gtest/gtest.h>

#include "engine/log/log_capture.h"

namespace engine {
namespace {

class NumberFormatTest : public ::testing::Test {
 protected:
  void SetUp() override { SetNumberLocale(EnglishNumberLocale()); }
  void TearDown() override { SetNumberLocale(EnglishNumberLocale()); }
};

TEST_F(NumberFormatTest, EnglishTable) {
  struct Case {
    std::string got;
    const char* want;
  };
  // The strings are formatted while this array is built, so the locale must already be set. Scores
  // count tenths: 1234 reads 123.4, and 1230 drops its zero decimal to read 123. Clocks cut
  // fractions instead of rounding, so 75.9 is 01:15.
  const Case cases[] = {
      {FormatNumber(1234.5, 1), "1,234.5"},
      {FormatNumber(1234.56, 1), "1,234.6"},  // the HUD's own example
      {FormatNumber(0, 1), "0.0"},
      {FormatNumber(999.96, 1), "1,000.0"},
      {FormatNumber(-1234567.891, 2), "-1,234,567.89"},
      {FormatNumber(12.0, 0), "12"},
      {FormatNumber(123.0, 1), "123.0"},
      {FormatInteger(1234567), "1,234,567"},
      {FormatInteger(-999), "-999"},
      {FormatMetres(12.34), "12.3 m"},
      {FormatMetres(1234.56), "1,234.6 m"},
      {FormatSeconds(45.6), "45.6 s"},
      {FormatScore(1234, " m"), "123.4 m"},
      {FormatScore(-456, " s"), "45.6 s"},  // timed scores are negative; shown as magnitude
      {FormatScore(1230, " m"), "123 m"},
      {FormatScore(12345678, " m"), "1234567.8 m"},  // no grouping in scores
      {FormatClock(75.9), "01:15"},
      {FormatClock(3600), "60:00"},
      {FormatClock(-4), "00:00"},
      {FormatCountdown(7 * 3600 + 5 * 60 + 9), "07:05:09"},
      {FormatCountdown(86399.99), "23:59:59"},
      {FormatCountdown(0), "00:00:00"},
      {FormatCountdown(-1), "00:00:00"},
      {FormatCountdownWithDays(3 * 86400 + 7 * 3600 + 5 * 60 + 9), "3.07:05:09"},
      {FormatCountdownWithDays(3600), "0.01:00:00"},
      {FormatCountdownWithDays(0), "00:00:00"},
      {FormatCountdownWithDays(-10), "00:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

// A comma-decimal locale of our own, as a German device would format numbers.
class CommaDecimal : public std::numpunct<char> {
 protected:
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // Each char is a group size as a number, not a digit: "\3" means groups of three, and the last
  // size repeats for the rest.
  std::string do_grouping() const override { return "\3"; }
};

TEST_F(NumberFormatTest, FollowsTheLocalePunctuation) {
  // std::locale owns the facet through its reference count, so the bare new needs no delete.
  SetNumberLocale(std::locale(std::locale::classic(), new CommaDecimal));
  EXPECT_EQ(FormatNumber(1234.5, 1), "1.234,5");
  // 1234567.25 is an exact tie at one decimal, and the even digit 2 is expected.
  EXPECT_EQ(FormatMetres(1234567.25), "1.234.567,2 m");
  EXPECT_EQ(FormatInteger(1234567), "1.234.567");
  EXPECT_EQ(FormatScore(1234, " m"), "123,4 m");
  EXPECT_EQ(FormatCountdown(3661), "01:01:01");
}

TEST_F(NumberFormatTest, MissingOrUngroupedLocalesFallBackToEnglish) {
  // Start from comma punctuation, so that an English result proves the failed call replaced the
  // locale.
  SetNumberLocale(std::locale(std::locale::classic(), new CommaDecimal));
  LogCapture log;
  EXPECT_FALSE(UseSystemNumberLocale("xx_NOWHERE.UTF-8"));
  EXPECT_TRUE(log.Contains("\"xx_NOWHERE.UTF-8\" is not installed"));
  EXPECT_EQ(FormatNumber(1234.5, 1), "1,234.5");
  SetNumberLocale(std::locale(std::locale::classic(), new CommaDecimal));
  // "C" can be constructed but does not group digits, so it is refused as well.
  EXPECT_FALSE(UseSystemNumberLocale("C"));
  EXPECT_EQ(FormatNumber(1234.5, 1), "1,234.5");
}

TEST_F(NumberFormatTest, TakesAnInstalledLocale) {
  try {
    // The constructor throws std::runtime_error for an unknown name, which turns a machine without
    // this locale into a skip instead of a failure.
    std::locale probe("en_US.UTF-8");
  } catch (const std::runtime_error&) {
    GTEST_SKIP() << "en_US.UTF-8 is not installed here";
  }
  EXPECT_TRUE(UseSystemNumberLocale("en_US.UTF-8"));
  EXPECT_EQ(FormatNumber(1234.5, 1), "1,234.5");
}

}  // namespace
}  // namespace engine
