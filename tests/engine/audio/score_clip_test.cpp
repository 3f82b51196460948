/*
 * Runs score text through ClipFromScore and checks both outcomes: a streamed MIDI clip, or a null
 * clip with the parser's errors in the log.
 */
#include "engine/audio/score_clip.h"

#include <gtest/gtest.h>

#include "engine/log/log_capture.h"

namespace engine {
namespace {

TEST(ScoreClip, AGoodScoreBecomesASongOfItsLength) {
  const auto clip =
      ClipFromScore("tune", "tempo 60\ninstrument p 0\npattern a\n p: c4:3\nend\nplay a*2\n");
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->IsStream());
  EXPECT_EQ(clip->Name(), "tune");
  // At tempo 60 a beat lasts one second, so the three-beat pattern played twice gives 6 s.
  EXPECT_NEAR(clip->Seconds(), 6.0, 1e-9);
  ASSERT_GE(clip->MidiBytes().size(), 4u);
  EXPECT_EQ(std::string(clip->MidiBytes().begin(), clip->MidiBytes().begin() + 4), "MThd");
}

TEST(ScoreClip, ScoreErrorsAreLoggedWithTheirLinesAndGiveNoClip) {
  LogCapture log;
  EXPECT_EQ(ClipFromScore("broken", "instrument p 0\npattern a\n p: c4 q7\nend\nplay a b\n"),
            nullptr);
  EXPECT_TRUE(log.Contains(spdlog::level::err, "score 'broken' line 3: unknown note 'q7'"));
  EXPECT_TRUE(log.Contains(spdlog::level::err, "score 'broken' line 5: unknown pattern 'b'"));
}

}  // namespace
}  // namespace engine
