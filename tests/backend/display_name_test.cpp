// Display names: the text rules on their own, and uniqueness through the service.
#include <gtest/gtest.h>

#include "backend/service/display_name_rules.h"
#include "backend/storage/storage.h"
#include "backend_test_fixture.h"

namespace handhold::backend::test {
namespace {

TEST(DisplayNameRulesTest, TrimsAndChecksLengthAndPrintability) {
  struct Case {
    std::string requested;
    std::optional<std::string> stored;  // nullopt: refused
  };
  // Lengths from 3 to 25 are accepted, counted in characters after trimming: "   ab   " is eight
  // long as sent but only two once trimmed, and the 25 umlauts pass although they take 50 bytes.
  // Spaces at the ends are trimmed and runs inside are joined, but a no-break space inside is
  // refused.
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
      {"\u200d\u200d\u200d\u200d", std::nullopt},  // zero-width joiners only
      {"Sam\u200bOne", std::nullopt},              // a zero-width space inside
      {"\u202eSummit Sam", std::nullopt},          // a right-to-left override
      {"\u0301\u0301\u0301\u0301", std::nullopt},  // combining marks only
      {"Summit\u00a0Sam", std::nullopt},           // a no-break space inside
      {"\ufeffSam", std::nullopt},                 // a byte-order mark
      {"Summit   Sam", "Summit Sam"},              // spaces inside count once
      {"\u00a0 Sam \u3000", "Sam"},                // any white space is trimmed
      {"Zoe\u0308 Climber", "Zo\u00eb Climber"},   // one normal form (NFC) is stored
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
  // Case folding for the key must reach past ASCII: Ë and ë have to meet.
  EXPECT_EQ(NormaliseDisplayName("ZOË Climber").Value().key,
            NormaliseDisplayName("zoë climber").Value().key);
}

// Two names clash when their keys are equal, so the key is compared here and not the stored name,
// which keeps the player's own spelling.
TEST(DisplayNameRulesTest, LookAlikesShareAKey) {
  const std::string key = NormaliseDisplayName("Summit Sam").Value().key;
  const char* lookAlikes[] = {
      "SUMMIT SAM",
      "Summit S\u0430m",       // Cyrillic a
      "\u0405ummit \u0405am",  // Cyrillic capital dze for S
      "\uff33ummit Sam",       // fullwidth S
      "Summit   Sam",
  };
  for (const char* name : lookAlikes) {
    const auto normalised = NormaliseDisplayName(name);
    ASSERT_TRUE(normalised.Ok()) << name << ": " << normalised.Error().message;
    EXPECT_EQ(normalised.Value().key, key) << name;
  }
  // The first spelling is e followed by a combining mark, the second a single character; they look
  // the same and must share a key.
  EXPECT_EQ(NormaliseDisplayName("Zoe\u0308 A").Value().key,
            NormaliseDisplayName("Zo\u00eb A").Value().key)
      << "another normal form";
  // The counter-check: a key that folded too much would pass everything above but would also merge
  // different names.
  EXPECT_NE(NormaliseDisplayName("Summit Pam").Value().key, key);
}

// Adds nothing to the base fixture; it gives these tests a suite of their own to run over both
// transports.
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

  // The new name has the same key as the one this player already holds, so the uniqueness check
  // must not count the player's own row.
  EXPECT_TRUE(sam->SetName("SUMMIT SAM").Ok()) << "one's own name in another case";
  // Taking another name gives up the old key, which the next line claims for the second player.
  ASSERT_TRUE(sam->SetName("Sam Again").Ok());
  EXPECT_TRUE(kim->SetName("summit sam").Ok()) << "a name given up is free";
  // A fresh login reads the name back in the spelling last sent, not the earlier holder's.
  EXPECT_EQ(NewPlayer()->Login("kim").Value().titleDisplayName, "summit sam");
}

TEST_P(DisplayNameTest, ALookAlikeOfATakenNameIsTaken) {
  auto sam = LoggedIn("sam", "Summit Sam");
  auto kim = LoggedIn("kim");
  // Two letters from another alphabet, then a change of case with a doubled space; all must meet
  // the key of the name already held.
  for (const char* lookAlike : {"Summit S\u0430m", "\u0405ummit Sam", "SUMMIT  SAM"}) {
    const auto taken = kim->SetName(lookAlike);
    ASSERT_FALSE(taken.Ok()) << lookAlike;
    EXPECT_EQ(taken.Error().code, static_cast<int>(ErrorCode::DisplayNameNotAvailable))
        << lookAlike;
  }
}

TEST_P(DisplayNameTest, KeysStoredByEarlierRulesAreMadeAgainAtStart) {
  auto sam = LoggedIn("sam", "Summit Sam");
  auto kim = LoggedIn("kim", "Kim");
  // The service is stopped before its database is edited, so that the next start is what finds the
  // old keys.
  Stop();
  {
    // As an earlier build left them: lower-cased names as keys, no rule recorded.
    Storage storage(options.databasePath, 1000);
    // SQLite's built-in lower() folds ASCII letters only. Deleting the settings row leaves no
    // record of which rule made the keys, and that is the state the restart has to recognise.
    storage.Database().Execute(
        "UPDATE players SET name_key = lower(display_name); DELETE FROM settings WHERE key = "
        "'name_key_rule'");
  }
  Restart(options);
  // The Cyrillic look-alike has to meet a key that was last written as plain lower-case text, so
  // this checks the keys made again at start.
  const auto taken = LoggedIn("lee")->SetName("Summit S\u0430m");
  ASSERT_FALSE(taken.Ok());
  EXPECT_EQ(taken.Error().code, static_cast<int>(ErrorCode::DisplayNameNotAvailable));
  // Only the keys are made again; the display name stays as the player wrote it.
  EXPECT_EQ(NewPlayer()->Login("sam").Value().titleDisplayName, "Summit Sam");
}

INSTANTIATE_TEST_SUITE_P(Transports, DisplayNameTest,
                         ::testing::Values(TransportKind::Embedded, TransportKind::Http),
                         TransportName);

}  // namespace
}  // namespace handhold::backend::test
