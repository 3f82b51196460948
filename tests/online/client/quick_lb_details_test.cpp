// Reading the summary functions' answers: the worked figures, the edges of the percentile, and
// answers out of shape, none of which may throw or overflow.
#include <gtest/gtest.h>

#include <variant>

#include "online/client/quick_lb_details.h"

namespace handhold {
namespace {

// Feeds JSON answers to ParseQuickLBDetails, which returns either a PlayerLeaderboardData or a
// string with the error. One suite gives readable answers and compares position, score and
// percentile; the other gives valid JSON of the wrong shape and wants a non-empty message. The
// tests parse the text first, so a new row has to be well-formed JSON, or nlohmann's parse throws
// before the function is reached.
struct SummaryCase {
  const char* name;
  const char* json;
  PlayerLeaderboardData expected;
};

class SummaryParsing : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SummaryParsing, GivesTheStanding) {
  const auto result = ParseQuickLBDetails(nlohmann::json::parse(GetParam().json));
  // The text after << is evaluated only when the check fails, which is when the variant holds the
  // string.
  ASSERT_TRUE(std::holds_alternative<PlayerLeaderboardData>(result))
      << std::get<std::string>(result);
  const auto& got = std::get<PlayerLeaderboardData>(result);
  const auto& want = GetParam().expected;
  EXPECT_EQ(got.position, want.position);
  EXPECT_EQ(got.score, want.score);
  EXPECT_EQ(got.percentile, want.percentile);
}

// The zero-based position becomes a rank and the score loses its sign: in Worked, 9 gives 10,
// -1234 gives 1234, and 10 of 200 is 5 percent. The percentile is still 1 for 1 of 1000, and 100
// when nobody is counted. -2147483648 has no positive int, so it ends at 2147483647, while
// 4294967297 is 2^32 + 1 and keeps 1. In the huge case the percentile of 1 fits the position after
// its cap, not before.
INSTANTIATE_TEST_SUITE_P(
    Answers, SummaryParsing,
    ::testing::Values(
        SummaryCase{"Worked",
                    R"({"TotalPlayerCount":"200","PlayerPosition":9,"PlayerScore":-1234})",
                    {10, 1234, 5}},
        SummaryCase{"NoPlayersCountedYet",
                    R"({"TotalPlayerCount":"0","PlayerPosition":0,"PlayerScore":55})",
                    {1, 55, 100}},
        SummaryCase{"NoScore",
                    R"({"TotalPlayerCount":"40","PlayerPosition":17,"PlayerScore":0})",
                    {0, 0, 0}},
        SummaryCase{"FirstOfAThousand",
                    R"({"TotalPlayerCount":"1000","PlayerPosition":0,"PlayerScore":7})",
                    {1, 7, 1}},
        SummaryCase{"LastOfAThousand",
                    R"({"TotalPlayerCount":"1000","PlayerPosition":999,"PlayerScore":7})",
                    {1000, 7, 100}},
        SummaryCase{"SmallestStatistic",
                    R"({"TotalPlayerCount":"3","PlayerPosition":2,"PlayerScore":-2147483648})",
                    {3, 2147483647, 100}},
        SummaryCase{"ScoreBeyond32BitsKeepsTheLowBits",
                    R"({"TotalPlayerCount":"3","PlayerPosition":0,"PlayerScore":4294967297})",
                    {1, 1, 33}},
        SummaryCase{"HugeCountAndPosition",
                    R"({"TotalPlayerCount":"9223372036854775807",
                        "PlayerPosition":18446744073709551615,"PlayerScore":5})",
                    {2147483647, 5, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

class BadSummary : public ::testing::TestWithParam<const char*> {};

TEST_P(BadSummary, IsAnErrorNotAThrow) {
  const auto result = ParseQuickLBDetails(nlohmann::json::parse(GetParam()));
  ASSERT_TRUE(std::holds_alternative<std::string>(result));
  EXPECT_FALSE(std::get<std::string>(result).empty());
}

// The count has to be a string of digits that fits 64 bits, the position an integer from 0 up, and
// the score an integer: even 2.0 is refused, as the JSON parser reads it as floating point. A
// missing field is an error too, not a zero.
INSTANTIATE_TEST_SUITE_P(
    Answers, BadSummary,
    ::testing::Values(R"([])", R"({"PlayerPosition":1,"PlayerScore":2})",
                      R"({"TotalPlayerCount":200,"PlayerPosition":1,"PlayerScore":2})",
                      R"({"TotalPlayerCount":"two","PlayerPosition":1,"PlayerScore":2})",
                      R"({"TotalPlayerCount":"12x","PlayerPosition":1,"PlayerScore":2})",
                      R"({"TotalPlayerCount":"-5","PlayerPosition":1,"PlayerScore":2})",
                      R"({"TotalPlayerCount":"","PlayerPosition":1,"PlayerScore":2})",
                      R"({"TotalPlayerCount":"99999999999999999999","PlayerPosition":1,
                          "PlayerScore":2})",
                      R"({"TotalPlayerCount":"5","PlayerPosition":-1,"PlayerScore":2})",
                      R"({"TotalPlayerCount":"5","PlayerPosition":1.5,"PlayerScore":2})",
                      R"({"TotalPlayerCount":"5","PlayerScore":2})",
                      R"({"TotalPlayerCount":"5","PlayerPosition":1,"PlayerScore":"2"})",
                      R"({"TotalPlayerCount":"5","PlayerPosition":1,"PlayerScore":2.0})",
                      R"({"TotalPlayerCount":"5","PlayerPosition":1})"));

}  // namespace
}  // namespace handhold
