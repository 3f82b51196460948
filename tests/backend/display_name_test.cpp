// Display names: the text rules on their own, and uniqueness through the service.
#include <gtest/gtest.h>

#include "backend/service/display_name_rules.h"
#include "backend_test_fixture.h"

namespace handhold::backend::test {
namespace {

TEST(DisplayNameRulesTest, TrimsAndChecksLengthAndPrintability) {
  struct Case {
    std::string requested;
    std::optional<std::string> stored;  // nullopt: refused
  };
  const Case cases[] = {
      {"  Summit Sam  ", "Summit Sam"},
      {"abc", "abc"},
      {"ab", std::nullopt},
      {"   ab   ", std::nullopt},  // long enough only with its spaces
      {std::string(25, 'x'), std::string(25, 'x')},
      {std::string(26, 'x'), std::nullopt},
      {"Zoë Ærø", "Zoë Ærø"},
      {"ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄ", "ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄ"},  // 25 characters, 50 bytes
      {"tab\there", std::nullopt},
      {"new\nline", std::nullopt},
      {"bell\a!", std::nullopt},
      {"bad\xff"
       "utf8",
       std::nullopt},
      {"\xc0\xafoverlong", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto result = NormaliseDisplayName(c.requested);
    if (c.stored) {
      ASSERT_TRUE(result.Ok()) << c.requested << ": " << result.Error().message;
      EXPECT_EQ(result.Value().name, *c.stored);
    } else {
      ASSERT_FALSE(result.Ok()) << c.requested;
      EXPECT_EQ(result.Error().code, static_cast<int>(ErrorCode::InvalidDisplayName));
      EXPECT_FALSE(result.Error().message.empty());
    }
  }
  EXPECT_EQ(NormaliseDisplayName("ZOË Climber").Value().key,
            NormaliseDisplayName("zoë climber").Value().key);
}

class DisplayNameTest : public BackendTest {};

TEST_P(DisplayNameTest, NamesAreUniqueIgnoringCase) {
  auto sam = LoggedIn("sam");
  auto kim = LoggedIn("kim");
  const auto named = sam->SetName("  Summit Sam ");
  ASSERT_TRUE(named.Ok());
  EXPECT_EQ(named.Value().displayName, "Summit Sam") << "the stored name comes back";

  const auto taken = kim->SetName("SUMMIT sam");
  ASSERT_FALSE(taken.Ok());
  EXPECT_EQ(taken.Error().code, static_cast<int>(ErrorCode::DisplayNameNotAvailable));
  EXPECT_NE(taken.Error().message.find("taken"), std::string::npos) << taken.Error().message;

  const auto invalid = kim->SetName("K");
  ASSERT_FALSE(invalid.Ok());
  EXPECT_EQ(invalid.Error().code, static_cast<int>(ErrorCode::InvalidDisplayName));

  EXPECT_TRUE(sam->SetName("SUMMIT SAM").Ok()) << "one's own name in another case";
  ASSERT_TRUE(sam->SetName("Sam Again").Ok());
  EXPECT_TRUE(kim->SetName("summit sam").Ok()) << "a name given up is free";
  EXPECT_EQ(NewPlayer()->Login("kim").Value().titleDisplayName, "summit sam");
}

INSTANTIATE_TEST_SUITE_P(Transports, DisplayNameTest,
                         ::testing::Values(TransportKind::Embedded, TransportKind::Http),
                         TransportName);

}  // namespace
}  // namespace handhold::backend::test
