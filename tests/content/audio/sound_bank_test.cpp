/*
 * Checks the finished sound bank against the recipes and scores it is built from. Effects are
 * looked up by recipe name and their samples measured for length, loudness and a quiet end, while
 * the hurt clips are compared with each other. Music is checked from both sides: each score is
 * parsed again here, and the bank's clip must last as long as the parsed score. The bank tests
 * share one instance, so they should only read from it.
 */
#include "content/audio/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "content/audio/effect_recipes.h"
#include "content/audio/music_scores.h"
#include "engine/audio/score_parser.h"
#include "engine/log/log_capture.h"

namespace handhold {
namespace {

// The bank is built once before the first test and deleted after the last, which spares each test
// a build of its own. The fixture owns it through the static pointer.
class SoundBankTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { bank = new SoundBank(SoundBank::Build()); }
  static void TearDownTestSuite() { delete bank; }
  static SoundBank* bank;
};
SoundBank* SoundBankTest::bank = nullptr;

// Short, punchy and audible: every effect is under 0.4 s, reaches its peak and is not a click.
TEST_F(SoundBankTest, EveryEffectIsShortAndAudible) {
  const auto names = bank->EffectNames();
  // Effects are found by name, so two recipes with the same name would leave fewer names than
  // recipes.
  ASSERT_EQ(names.size(), AllEffectRecipes().size()) << "two recipes share a name";
  for (const engine::SoundRecipe& recipe : AllEffectRecipes()) {
    const auto clip = bank->Effect(recipe.name);
    ASSERT_NE(clip, nullptr) << recipe.name;
    EXPECT_LT(clip->Seconds(), 0.4) << recipe.name;
    EXPECT_GT(clip->Seconds(), 0.02) << recipe.name;
    const auto samples = clip->Samples();
    int peak = 0;
    // A double, because squares of 16-bit samples add up fast: three at full scale already
    // overflow a 32-bit int.
    double energy = 0.0;
    for (std::int16_t s : samples) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      energy += static_cast<double>(s) * s;
    }
    // Root mean square as a fraction of full scale, the same scale as recipe.peak. A lone spike
    // can reach the peak but leaves this near zero, so the two checks together demand a sound with
    // some body.
    const double rms = std::sqrt(energy / static_cast<double>(samples.size())) / 32767.0;
    EXPECT_NEAR(peak / 32767.0, recipe.peak, 0.01) << recipe.name;
    EXPECT_GT(rms, 0.05) << recipe.name;
    // Ends at rest, so it never clicks off.
    EXPECT_LT(std::abs(static_cast<int>(samples.back())), 400) << recipe.name;
  }
}

// The set compares sample contents, not pointers, so two clips that sound identical collapse into
// one and the sizes differ.
TEST_F(SoundBankTest, HitsHaveSeveralDifferentGrunts) {
  const auto hurt = bank->HurtSounds();
  ASSERT_GE(hurt.size(), 3u);
  std::set<std::vector<std::int16_t>> distinct;
  for (const auto& clip : hurt) {
    ASSERT_NE(clip, nullptr);
    distinct.insert({clip->Samples().begin(), clip->Samples().end()});
  }
  EXPECT_EQ(distinct.size(), hurt.size());
}

TEST_F(SoundBankTest, UnknownNamesAreLoggedAndGiveNoClip) {
  // Must exist before the lookups, so that it catches the errors they log.
  engine::LogCapture log;
  EXPECT_EQ(bank->Effect("kazoo"), nullptr);
  EXPECT_EQ(bank->Music("disco"), nullptr);
  EXPECT_TRUE(log.Contains(spdlog::level::err, "no sound effect named 'kazoo'"));
  EXPECT_TRUE(log.Contains(spdlog::level::err, "no music track named 'disco'"));
}

TEST_F(SoundBankTest, TheFiveTracksParseAndLastHalfAMinuteToAMinute) {
  struct Case {
    const char* name;
    float minBpm, maxBpm;
  };
  // Tempi as the art direction asks: the timed climb about 100, the endless climb about 130.
  const Case cases[] = {
      {"title", 80, 110},          {"tute", 90, 130},    {"regularClimb", 95, 105},
      {"dramaticClimb", 125, 135}, {"gameOver", 50, 80},
  };
  // With the count equal to the table's and each distinct name found below, no score can be extra
  // or listed twice.
  ASSERT_EQ(MusicScores().size(), std::size(cases));
  for (const Case& c : cases) {
    const auto score =
        std::find_if(MusicScores().begin(), MusicScores().end(),
                     [&](const MusicScore& s) { return std::string_view(s.name) == c.name; });
    ASSERT_NE(score, MusicScores().end()) << c.name;
    const engine::ScoreParseResult parsed = engine::ParseScore(score->text);
    // The message is evaluated only when the check fails, so errors[0] is never read from an empty
    // list.
    ASSERT_TRUE(parsed.Ok()) << c.name << " " << engine::FormatScoreError(parsed.errors[0]);
    EXPECT_GE(parsed.score.Seconds(), 30.0) << c.name;
    EXPECT_LE(parsed.score.Seconds(), 60.0) << c.name;
    EXPECT_GE(parsed.score.tempoBpm, c.minBpm) << c.name;
    EXPECT_LE(parsed.score.tempoBpm, c.maxBpm) << c.name;
    const auto clip = bank->Music(c.name);
    ASSERT_NE(clip, nullptr) << c.name;
    EXPECT_TRUE(clip->IsStream());
    EXPECT_NEAR(clip->Seconds(), parsed.score.Seconds(), 1e-9);
  }
}

// The loop point is the end of the last bar: no note may ring past it into the next pass.
TEST_F(SoundBankTest, TracksEndOnABarLineWithNothingHangingOver) {
  for (const MusicScore& score : MusicScores()) {
    const engine::Score s = engine::ParseScore(score.text).score;
    // Ticks in one bar, with kTicksPerBeat counted per quarter note: 6/8 gives 6 * 4 / 8 = 3
    // quarters. The division comes last because 4 / 8 alone would be 0 in integers.
    const std::uint32_t bar =
        static_cast<std::uint32_t>(s.beatsPerBar * engine::kTicksPerBeat * 4 / s.beatUnit);
    EXPECT_EQ(s.lengthTicks % bar, 0u) << score.name;
    for (const engine::ScoreNote& n : s.notes) {
      // A note may end exactly on the loop point, but not a tick later.
      ASSERT_LE(n.startTick + n.lengthTicks, s.lengthTicks) << score.name;
    }
  }
}

}  // namespace
}  // namespace handhold
