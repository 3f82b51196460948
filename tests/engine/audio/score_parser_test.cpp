/*
 * Feeds score text to ParseScore and compares the resulting Score, or the error list, with
 * hand-computed values. One test walks a whole score down to ticks, one covers drum names, and a
 * table pairs faulty scores with the line and wording of their first error. The last test checks
 * that parsing carries on past a bad line, so an author sees several mistakes in one go.
 */
#include "engine/audio/score_parser.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr std::uint32_t kBeat = kTicksPerBeat;

TEST(ScoreParser, ReadsNotesChordsRestsVelocitiesAndRepeats) {
  const ScoreParseResult parsed = ParseScore(R"(
# a comment line
tempo 100   # and a comment after a statement
meter 4/4
instrument lead 73 volume 90 pan 20 reverb 5 gate 0.5
instrument bass 33
pattern a
  lead: v70 c4:1 f#4 bb3:1/2 r [c4 e4 g4]:1 |
  lead: (d4:1/4)*4 n72:3/2 e-1:3/2 |
end
pattern b
  bass: c2:4 |
end
play a b*2
)");
  // The streamed message is evaluated only when the check fails, so errors[0] is not read after a
  // clean parse.
  ASSERT_TRUE(parsed.Ok()) << FormatScoreError(parsed.errors[0]);
  const Score& s = parsed.score;
  EXPECT_FLOAT_EQ(s.tempoBpm, 100.0f);
  ASSERT_EQ(s.instruments.size(), 2u);
  EXPECT_EQ(s.instruments[0].program, 73);
  EXPECT_EQ(s.instruments[0].volume, 90);
  EXPECT_EQ(s.instruments[0].pan, 20);
  EXPECT_EQ(s.instruments[0].reverb, 5);
  EXPECT_EQ(s.instruments[1].channel, 1);
  // Pattern a fills two 4/4 bars, 8 beats, and b is one bar played twice, another 8. The 16 beats
  // at tempo 100 take 60/100 = 0.6 s each.
  EXPECT_EQ(s.lengthTicks, 8 * kBeat + 2 * 4 * kBeat);
  EXPECT_NEAR(s.Seconds(), 16 * 0.6, 1e-9);

  struct Expected {
    int instrument, key, velocity;
    std::uint32_t start, length;
  };
  // Notes are expected in playing order, with chord notes sharing a start tick. Gate shortens the
  // sounding length but not the step to the next note: c4:1 at gate 0.5 sounds for half a beat,
  // yet f#4 still starts at beat 1. The bass sets no gate and gets 95 %.
  const Expected expected[] = {
      {0, 60, 70, 0, kBeat / 2},          // gate 0.5
      {0, 66, 70, kBeat, kBeat / 2},      // duration carried on
      {0, 58, 70, 2 * kBeat, kBeat / 4},  // bb3, half a beat
      {0, 60, 70, 3 * kBeat, kBeat / 2},  // after a half-beat rest
      {0, 64, 70, 3 * kBeat, kBeat / 2},
      {0, 67, 70, 3 * kBeat, kBeat / 2},
      {0, 62, 70, 4 * kBeat, kBeat / 8},  // four repeated sixteenths
      {0, 62, 70, 4 * kBeat + kBeat / 4, kBeat / 8},
      {0, 62, 70, 4 * kBeat + kBeat / 2, kBeat / 8},
      {0, 62, 70, 4 * kBeat + 3 * kBeat / 4, kBeat / 8},
      {0, 72, 70, 5 * kBeat, 3 * kBeat / 4},
      {0, 4, 70, 6 * kBeat + kBeat / 2, 3 * kBeat / 4},  // octave -1
      {1, 36, 90, 8 * kBeat, 4 * kBeat * 95 / 100},      // b starts after a; default velocity
      {1, 36, 90, 12 * kBeat, 4 * kBeat * 95 / 100},
  };
  // Has to be fatal, because the loop below indexes expected by the position in s.notes.
  ASSERT_EQ(s.notes.size(), std::size(expected));
  for (std::size_t i = 0; i < s.notes.size(); ++i) {
    const ScoreNote& n = s.notes[i];
    const Expected& e = expected[i];
    EXPECT_EQ(n.instrument, e.instrument) << "note " << i;
    EXPECT_EQ(n.key, e.key) << "note " << i;
    EXPECT_EQ(n.velocity, e.velocity) << "note " << i;
    EXPECT_EQ(n.startTick, e.start) << "note " << i;
    EXPECT_EQ(n.lengthTicks, e.length) << "note " << i;
  }
}

TEST(ScoreParser, DrumNamesMapToGeneralMidiPercussion) {
  const ScoreParseResult parsed = ParseScore(
      "instrument kit drums\npattern p\n kit: kick snare hat openhat crash ride tom1 shaker\nend\n"
      "play p\n");
  ASSERT_TRUE(parsed.Ok());
  EXPECT_TRUE(parsed.score.instruments[0].drums);
  EXPECT_EQ(parsed.score.instruments[0].channel, kDrumChannel);
  std::vector<int> keys;
  for (const ScoreNote& n : parsed.score.notes) keys.push_back(n.key);
  // Comparing whole vectors checks the order and the number of hits as well as the keys.
  EXPECT_EQ(keys, (std::vector<int>{36, 38, 42, 46, 49, 51, 50, 70}));
}

TEST(ScoreParser, ReportsErrorsWithTheirLineNumbers) {
  struct Case {
    const char* text;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"tempo fast\n", 1, "tempo takes one number"},
      {"\ntempo 500\n", 2, "20 to 300"},
      {"meter 4-4\n", 1, "meter takes beats and unit"},
      {"instrument lead 200\n", 1, "program '200' is not 0..127"},
      {"instrument lead 1 loudness 3\n", 1, "unknown instrument option 'loudness'"},
      {"instrument lead 1 volume 300\n", 1, "volume takes 0..127"},
      {"instrument a 1\ninstrument a 2\n", 2, "instrument 'a' is already declared"},
      {"instrument a 1\npattern p\n a: c4 h4\nend\n", 3, "unknown note 'h4'"},
      {"instrument a 1\npattern p\n a: c4:zero\nend\n", 3, "bad duration 'zero'"},
      {"instrument a 1\npattern p\n a: [c4 x9]\nend\n", 3, "unknown note 'x9' in chord"},
      {"instrument a 1\npattern p\n a: v0 c4\nend\n", 3, "velocity 'v0' is not 1..127"},
      {"instrument a 1\npattern p\n a: (c4)*0\nend\n", 3, "bad repeat '(c4)*0'"},
      {"instrument a 1\npattern p\n b: c4\nend\n", 3, "unknown instrument 'b'"},
      {"meter 4/4\ninstrument a 1\npattern p\n a: c4:1 d4:1/2 | e4\nend\n", 4,
       "bar check failed in track 'a': 1.5 beats into a bar"},
      {"instrument a 1\ninstrument b 2\npattern p\n a: c4:4\n b: c3:3\nend\nplay p\n", 6,
       "pattern 'p': track 'b' lasts 3 beats but 'a' lasts 4"},
      {"instrument a 1\npattern p\n a: c4\n\nplay p\n", 2, "pattern 'p' has no 'end'"},
      {"end\n", 1, "'end' without a pattern"},
      {"instrument a 1\npattern p\n tempo 90\nend\n", 3, "'tempo' inside pattern 'p'"},
      {"a: c4\n", 1, "track line 'a:' outside a pattern"},
      {"volume 3\n", 1, "unknown statement 'volume'"},
      {"instrument a 1\npattern p\n a: c4\nend\nplay p q\n", 5, "unknown pattern 'q'"},
      {"instrument a 1\npattern p\n a: c4\nend\nplay p*x\n", 5, "bad repeat count in 'p*x'"},
      {"instrument a 1\npattern p\n a: c4\nend\n", 4, "nothing to play"},
  };
  for (const Case& c : cases) {
    const ScoreParseResult parsed = ParseScore(c.text);
    // Fatal, since front() on an empty error list would be undefined; a case that parses cleanly
    // therefore also ends the test before the later cases run.
    ASSERT_FALSE(parsed.Ok()) << c.text;
    const ScoreError& first = parsed.errors.front();
    EXPECT_EQ(first.line, c.line) << c.text << " -> " << FormatScoreError(first);
    EXPECT_NE(first.message.find(c.message), std::string::npos)
        << c.text << " -> " << FormatScoreError(first);
  }
}

TEST(ScoreParser, KeepsGoingAfterAnErrorToReportTheRest) {
  const ScoreParseResult parsed =
      ParseScore("tempo 0\ninstrument a 1\npattern p\n a: c4 zz\n a: qq\nend\nplay p\n");
  // The errors come from tempo 0, zz and qq. That there is no fourth shows that a pattern with bad
  // notes still counts as declared, so 'play p' finds it.
  ASSERT_EQ(parsed.errors.size(), 3u);
  EXPECT_EQ(FormatScoreError(parsed.errors[0]).substr(0, 7), "line 1:");
  EXPECT_EQ(parsed.errors[1].line, 4);
  EXPECT_EQ(parsed.errors[2].line, 5);
}

}  // namespace
}  // namespace engine
