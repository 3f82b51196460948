// A verifying board: a score is stored only when its replay, re-run by the verifier, ends with it
// on the board's mode and day; every refusal has its own code and stores nothing, through both
// transports (over HTTP the replay travels as base64).
#include <mutex>

#include "backend/protocol/base64.h"
#include "backend_test_fixture.h"

namespace handhold::backend::test {
namespace {

// Answers by the replay's text: "verified" reaches the claimed score, every other text names the
// verdict it gets.
class ScriptedVerifier : public ReplayVerifier {
 public:
  // The lock keeps two overlapping checks from mixing their records. The claim is recorded before
  // a verdict is chosen, so the tests can see what arrived even when the replay is refused.
  ReplayCheck Check(const ReplayClaim& claim) override {
    std::lock_guard lock(mutex);
    lastClaim = claim;
    // A string of its own, length included, so the tests can compare the exact bytes after Submit
    // has returned.
    lastReplay = std::string(claim.replay);
    ReplayCheck check;
    // A text that names no verdict counts as Failed, so arbitrary bytes end in VerificationFailed.
    check.verdict = ReplayVerdictNamed(lastReplay).value_or(ReplayVerdict::Failed);
    // The claimed score is echoed back, so any number a test submits passes, -834 as well as 450.
    if (check.verdict == ReplayVerdict::Verified) {
      check.replayedScore = claim.score;
      check.track = "a track";
    }
    // One below the claim, so score and verdict agree: a claim of 120 is answered with 119.
    if (check.verdict == ReplayVerdict::NotReached) check.replayedScore = claim.score - 1;
    return check;
  }
  std::mutex mutex;
  ReplayClaim lastClaim;
  std::string lastReplay;
};

class VerifiedScoresTest : public BackendTest {
 protected:
  // The base fixture has to be up before Restart can replace its service with one whose options
  // carry the verifier. The tests keep their own pointer to that verifier, to read its records.
  void SetUp() override {
    BackendTest::SetUp();
    ServiceOptions verifying = TestOptions();
    verifying.verifier = verifier;
    Restart(verifying);
  }
  // Reads a single page, asked for with 0 and 10, and looks for the player's id in it. That is
  // enough for the few players a test creates; a longer board would need more pages.
  bool OnTheBoard(TestPlayer& player, const char* statistic) {
    const auto page = player.Page(statistic, 0, 10);
    EXPECT_TRUE(page.Ok());
    for (const LeaderboardEntry& e : page.Value().entries) {
      if (e.playerId == player.playerId) return true;
    }
    return false;
  }
  // Built with the fixture object, before SetUp runs, so the pointer is already set when it is
  // copied into the options.
  std::shared_ptr<ScriptedVerifier> verifier = std::make_shared<ScriptedVerifier>();
};

TEST_P(VerifiedScoresTest, AVerifiedScoreIsStoredWithTheClaimTheVerifierWasGiven) {
  auto player = LoggedIn("device-1");
  ASSERT_TRUE(player->Submit(kTimedClimbFixed, -834, "verified").Ok());
  EXPECT_TRUE(OnTheBoard(*player, kTimedClimbFixed));
  EXPECT_EQ(verifier->lastReplay, "verified");
  EXPECT_EQ(verifier->lastClaim.mode, "FixedHeight");
  EXPECT_EQ(verifier->lastClaim.day, service->CurrentVersion()) << "the board's day";
  EXPECT_EQ(verifier->lastClaim.score, -834);
  // Any bytes arrive as they were sent.
  const std::string binary("HHRP\0\x01\xff\x80 verified", 16);
  // The bytes hold a NUL and values above 0x7F, which a path made for text could cut or alter.
  // They name no verdict, so the answer is VerificationFailed, yet the claim still has to reach
  // the verifier whole.
  EXPECT_EQ(player->Submit(kInfiniteClimb, 5, binary).Error().code,
            static_cast<int>(ErrorCode::VerificationFailed));
  // std::string compares length as well as content, so a replay cut at its NUL would not match.
  EXPECT_EQ(verifier->lastReplay, binary);
  EXPECT_EQ(verifier->lastClaim.mode, "Infinite");
}

TEST_P(VerifiedScoresTest, EachRefusalHasItsCodeAndStoresNothing) {
  struct Case {
    const char* name;
    std::string replay;
    ErrorCode code;
  };
  // Two rows do not depend on the verifier's script. The empty text and the run of x characters
  // name no verdict, so the script would turn them into VerificationFailed; the codes expected
  // here can only come from a check made outside it. The long one is a single byte over
  // kMaxReplayBytes.
  const Case cases[] = {
      {"a score the replay does not reach", "not-reached", ErrorCode::ScoreNotReplayed},
      {"a replay of another day", "another-day", ErrorCode::ReplayOfAnotherDay},
      {"a replay of another mode", "another-mode", ErrorCode::ReplayOfAnotherMode},
      {"another simulation", "another-simulation", ErrorCode::ReplayOfAnotherSimulation},
      {"a malformed replay", "malformed", ErrorCode::ReplayMalformed},
      {"no replay at all", "", ErrorCode::ReplayMalformed},
      {"a replay over the verifier's bounds", "oversized", ErrorCode::ReplayTooLarge},
      {"a replay over the protocol's bound", std::string(kMaxReplayBytes + 1, 'x'),
       ErrorCode::ReplayTooLarge},
      {"a full queue", "busy", ErrorCode::VerifierBusy},
      {"a verifier that broke down", "failed", ErrorCode::VerificationFailed},
  };
  // Each case logs in from a new device (device-0, device-1 and so on), so an entry found on the
  // board can't be left over from an earlier case.
  int device = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto player = LoggedIn("device-" + std::to_string(device++));
    const auto result = player->Submit(kInfiniteClimb, 120, c.replay);
    // An assertion that stops the test, because the next line reads the error, which a successful
    // result does not have.
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().code, static_cast<int>(c.code)) << result.Error().message;
    EXPECT_FALSE(OnTheBoard(*player, kInfiniteClimb));
  }
}

TEST_P(VerifiedScoresTest, AnUpdateOfTwoScoresIsRefusedForItHasOneReplay) {
  auto player = LoggedIn("device-1");
  // Sent as a raw request, since the Submit helper takes one statistic. The replay text is one the
  // verifier would accept, so the refusal has to come from the number of scores.
  UpdateStatisticsRequest request{{{kInfiniteClimb, 10}, {kTimedClimbFixed, -10}}, "verified"};
  const auto result = Await<UpdateStatisticsResult>(
      player->Client(), [&](auto ok, auto fail) { player->Client().Send(request, ok, fail); });
  ASSERT_FALSE(result.Ok());
  EXPECT_EQ(result.Error().code, static_cast<int>(ErrorCode::InvalidParams));
}

TEST_P(VerifiedScoresTest, TheGhostIsTheDaysBestVerifiedClimbOfItsBoard) {
  auto reader = LoggedIn("reader");
  // Asks without a version, which the checks below expect to mean the current day. A failed answer
  // is reported and then read as an empty GhostResult, so the caller's checks go on without
  // touching a missing value.
  auto ghostOf = [&](const char* statistic) {
    const auto answer = Await<GhostResult>(reader->Client(), [&](auto ok, auto fail) {
      reader->Client().Send(GhostRequest{statistic, std::nullopt}, ok, fail);
    });
    EXPECT_TRUE(answer.Ok());
    return answer.Ok() ? answer.Value() : GhostResult{};
  };
  EXPECT_FALSE(ghostOf(kInfiniteClimb).found) << "nobody climbed today";

  auto first = LoggedIn("first", "First Climber");
  auto best = LoggedIn("best", "Best Climber");
  auto forger = LoggedIn("forger");
  // The order matters. The first climber starts at 300, the best one reaches 450, and only then
  // does the first climber draw level at 450, so the ghost must stay with the player who got there
  // earlier. The refused 9000 would beat them all if a refusal left anything behind.
  ASSERT_TRUE(first->Submit(kInfiniteClimb, 300, "verified").Ok());
  ASSERT_TRUE(best->Submit(kInfiniteClimb, 450, "verified").Ok());
  ASSERT_TRUE(first->Submit(kInfiniteClimb, 450, "verified").Ok()) << "a tie keeps the first";
  ASSERT_FALSE(forger->Submit(kInfiniteClimb, 9000, "not-reached").Ok());
  const GhostResult ghost = ghostOf(kInfiniteClimb);
  ASSERT_TRUE(ghost.found);
  EXPECT_EQ(ghost.playerId, best->playerId);
  EXPECT_EQ(ghost.displayName, "Best Climber");
  EXPECT_EQ(ghost.value, 450);
  EXPECT_EQ(ghost.track, "a track") << "the verifier's track, as it made it";
  EXPECT_EQ(ghost.version, service->CurrentVersion());
  EXPECT_FALSE(ghostOf(kTimedClimbFixed).found) << "each board has its own";

  // Tomorrow's board has no ghost yet; yesterday's stays readable.
  clock->Advance(std::chrono::hours(15));  // past midnight, within the tickets' day
  EXPECT_FALSE(ghostOf(kInfiniteClimb).found);
  // The version counts days, so one less than the current version, read after the clock has moved,
  // names the board the climbs were made on.
  const auto yesterday = Await<GhostResult>(reader->Client(), [&](auto ok, auto fail) {
    reader->Client().Send(GhostRequest{kInfiniteClimb, service->CurrentVersion() - 1}, ok, fail);
  });
  ASSERT_TRUE(yesterday.Ok());
  EXPECT_EQ(yesterday.Value().playerId, best->playerId);
}

// Runs every TEST_P above twice, once for each transport, so both must give the same codes and the
// same bytes.
INSTANTIATE_TEST_SUITE_P(Transports, VerifiedScoresTest,
                         ::testing::Values(TransportKind::Embedded, TransportKind::Http),
                         TransportName);

TEST(Base64Test, BytesComeBackAndDamagedTextIsRefused) {
  // Lengths 0, 1, 2, 3 and 5 cover every remainder of a division by three, and so endings with no,
  // one and two padding signs. The last one also carries a NUL and a 0xff byte.
  for (const std::string bytes : {std::string(), std::string("a"), std::string("ab"),
                                  std::string("abc"), std::string("\0\xff\x10zz", 5)}) {
    // The empty string must come back as a result equal to it, not as a refusal.
    EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), bytes);
  }
  // The first three bytes, HHR, become SEhS; the single P left over becomes UA and two padding
  // signs.
  EXPECT_EQ(EncodeBase64("HHRP"), "SEhSUA==");
  // In order: a padding sign short, a space inside, a newline in place of the last padding sign,
  // padding in the middle, a character outside the alphabet, and padding at the start. The newline
  // case has a full length of eight, so a check of the length alone would let it through.
  for (const char* bad : {"SEhSUA=", "SEhS UA==", "SEhSUA=\n", "SE=SUA==", "SEhS*A==", "=AAA"}) {
    EXPECT_FALSE(DecodeBase64(bad)) << bad;
  }
}

}  // namespace
}  // namespace handhold::backend::test
