// The answers written without a tree are byte for byte what the tree's text was, so clients that
// compare bodies, or parse them with a stricter reader, see no change.
#include "backend/protocol/json_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace handhold::backend {
namespace {

struct NameCase {
  const char* what;
  std::optional<std::string> name;
};

const std::vector<NameCase> kNames = {
    {"no name", std::nullopt},
    {"empty", ""},
    {"plain", "Brave Climbing Goat"},
    {"quote and backslash", "a \"b\" \\c\\"},
    {"control characters", "tab\there\nnew\x01\x1f\x7f"},
    {"other scripts", "Ёлка Climbing 山 🧗"},
    {"not UTF-8", "bad \xff\xfe byte \xc3"},
    {"a lone continuation", "\x80"},
    {"slash", "a/b"},
};

TEST(JsonText, BoardPagesReadAsTheirTreesDo) {
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(c.what);
    LeaderboardResult page;
    page.version = 20446;
    page.entries.push_back({c.name, "A1B2C3D4E5F60708", 0, -1000});
    page.entries.push_back({"Second", "0000000000000001", 1, std::numeric_limits<int>::min()});
    page.entries.push_back({c.name, c.name.value_or("id"), std::numeric_limits<int>::max(),
                            std::numeric_limits<std::int32_t>::max()});
    EXPECT_EQ(ToJsonText(page), JsonText(ToJson(page)));
  }
  EXPECT_EQ(ToJsonText(LeaderboardResult{}), JsonText(ToJson(LeaderboardResult{})));
  EXPECT_EQ(ToJsonText(LeaderboardResult{}), R"({"entries":[],"version":0})");
}

TEST(JsonText, FailuresAndStoredScoresReadAsTheirTreesDo) {
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(c.what);
    const BackendFailure failure{1001, c.name.value_or("")};
    EXPECT_EQ(ToJsonText(failure), JsonText(ToJson(failure)));
  }
  // A code with no name of its own.
  EXPECT_EQ(ToJsonText(BackendFailure{-7, "x"}), JsonText(ToJson(BackendFailure{-7, "x"})));
  EXPECT_EQ(ToJsonText(UpdateStatisticsResult{}), JsonText(ToJson(UpdateStatisticsResult{})));
}

}  // namespace
}  // namespace handhold::backend
