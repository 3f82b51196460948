/*
 * Runs score text through the parser and the writer and checks the MIDI that comes out. One test
 * compares the whole file byte by byte; the others read it back with ReadMidi and look at events
 * and their ticks. Track 0 holds tempo and meter, so the instrument with index n is found in track
 * n + 1. A beat is 480 ticks throughout.
 */
#include "engine/audio/midi_writer.h"

#include <gtest/gtest.h>

#include "engine/audio/score_parser.h"
#include "midi_reader.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A parse error fails the test without stopping it, and the score is returned either way.
Score Parse(std::string_view text) {
  ScoreParseResult parsed = ParseScore(text);
  EXPECT_TRUE(parsed.Ok()) << (parsed.errors.empty() ? "" : FormatScoreError(parsed.errors[0]));
  return parsed.score;
}

// Every byte of a one-instrument score, so a slip in any field shows.
TEST(MidiWriter, WritesTheExactFileOfASmallScore) {
  const Score score = Parse(R"(
tempo 120
meter 3/4
instrument lead 25 volume 100 pan 32 reverb 10 gate 1
pattern a
  lead: v100 c4:1 d4:1/2 r:3/2
end
play a
)");
  // Times are gaps since the previous event, seven bits to a byte: 0x8B 0x20 is 11 * 128 + 32 =
  // 1440, the three beats of the bar. The second note ends at 480 + 240 = 720, so the closing gap
  // 0x85 0x50 is another 720. The chunk lengths 20 and 46 count the bytes after them and must
  // change with any event added.
  const Bytes expected{
      'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xE0,  // format
                                                               // 1, 2
                                                               // tracks,
                                                               // 480
                                                               // ticks
      'M', 'T', 'r', 'k', 0, 0, 0, 20,                         // conductor
      0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,                // 500000 us per beat
      0x00, 0xFF, 0x58, 0x04, 3, 2, 24, 8,                     // 3/4
      0x8B, 0x20, 0xFF, 0x2F, 0x00,                            // ends at 1440 ticks
      'M', 'T', 'r', 'k', 0, 0, 0, 46, 0x00, 0xFF, 0x03, 0x04, 'l', 'e', 'a',
      'd',             // track name
      0x00, 0xC0, 25,  // program
      0x00, 0xB0, 7, 100, 0x00, 0xB0, 10, 32, 0x00, 0xB0, 91, 10, 0x00, 0x90, 60,
      100,                           // c4 on
      0x83, 0x60, 0x80, 60, 0,       // off after 480
      0x00, 0x90, 62, 100,           // d4 on at the same tick
      0x81, 0x70, 0x80, 62, 0,       // off after 240
      0x85, 0x50, 0xFF, 0x2F, 0x00,  // the rest: end of track at 1440
  };
  EXPECT_EQ(WriteMidi(score), expected);
}

TEST(MidiWriter, ChordsDrumsAndRepeatedKeysReadBackInOrder) {
  const Score score = Parse(R"(
tempo 90
instrument keys 0 gate 0.5
instrument kit drums
pattern a
  keys: [c4 e4 g4]:2 c4:1 c4:1
  kit: kick:1 snare:1 hat:2
end
play a*2
)");
  const auto file = testing::ReadMidi(WriteMidi(score));
  ASSERT_TRUE(file.ok);
  EXPECT_EQ(file.format, 1);
  EXPECT_EQ(file.division, 480);
  ASSERT_EQ(file.tracks.size(), 3u);

  // Tempo 90 bpm is 666667 us per beat.
  EXPECT_EQ(file.tracks[0].events[0].bytes, (Bytes{0xFF, 0x51, 0x0A, 0x2C, 0x2B}));

  const auto& keys = file.tracks[1].events;
  std::vector<std::pair<std::uint32_t, Bytes>> notes;
  for (const auto& e : keys) {
    // Keeping the top three bits matches note off (0x80) and note on (0x90) together. Control
    // changes give 0xA0, program changes 0xC0 and meta events 0xE0, so they fall out.
    if ((e.bytes[0] & 0xE0) == 0x80) notes.push_back({e.tick, e.bytes});
  }
  // Ten events belong to each pass, so index 10 is the first note of the second one.
  ASSERT_EQ(notes.size(), 20u);  // 5 notes, on and off, twice
  EXPECT_EQ(notes[0], (std::pair<std::uint32_t, Bytes>{0, {0x90, 60, 90}}));
  EXPECT_EQ(notes[1].second, (Bytes{0x90, 64, 90}));
  EXPECT_EQ(notes[2].second, (Bytes{0x90, 67, 90}));
  EXPECT_EQ(notes[3],
            (std::pair<std::uint32_t, Bytes>{480, {0x80, 60, 0}}));  // gate 0.5 of 2 beats
  // The second pass starts at 4 beats.
  EXPECT_EQ(notes[10], (std::pair<std::uint32_t, Bytes>{1920, {0x90, 60, 90}}));
  // Two passes of 4 beats end at 8 * 480 = 3840, though with half gates the last note is already
  // off at 3360 + 240 = 3600. The track must last to the end of the pattern, not of the sound.
  EXPECT_EQ(keys.back().tick, 3840u);
  EXPECT_EQ(keys.back().bytes, (Bytes{0xFF, 0x2F}));

  const auto& kit = file.tracks[2].events;
  for (const auto& e : kit) {
    EXPECT_NE(e.bytes[0] & 0xF0, 0xC0) << "drums take no program change";
    // Meta events have no channel; the low half of 0xFF would read as 15.
    if (e.bytes[0] != 0xFF) {
      EXPECT_EQ(e.bytes[0] & 0x0F, kDrumChannel);
    }
  }
  EXPECT_EQ(kit.back().tick, 3840u);
}

// Both notes use the same key. Written the other way round at tick 480, the first note's off would
// cut the second one short as it starts.
TEST(MidiWriter, NoteOffComesBeforeANoteOnAtTheSameTick) {
  const Score score = Parse("instrument a 0 gate 1\npattern p\n a: c4:1 c4:1\nend\nplay p\n");
  const auto file = testing::ReadMidi(WriteMidi(score));
  ASSERT_TRUE(file.ok);
  std::vector<std::pair<std::uint32_t, std::uint8_t>> order;
  for (const auto& e : file.tracks[1].events) {
    if (e.bytes[0] != 0xFF && (e.bytes[0] & 0xE0) == 0x80) order.push_back({e.tick, e.bytes[0]});
  }
  const std::vector<std::pair<std::uint32_t, std::uint8_t>> expected{
      {0, 0x90}, {480, 0x80}, {480, 0x90}, {960, 0x80}};
  EXPECT_EQ(order, expected);
}

TEST(MidiWriter, MelodicInstrumentsSkipTheDrumChannel) {
  std::string text;
  // Eleven melodic instruments are just enough to pass channel 9: i0 to i8 take 0 to 8, i9 takes
  // 10 and i10 takes 11.
  for (int i = 0; i < 11; ++i) text += "instrument i" + std::to_string(i) + " 0\n";
  text += "pattern p\n i10: c4\nend\nplay p\n";
  const Score score = Parse(text);
  EXPECT_EQ(score.instruments[8].channel, 8);
  EXPECT_EQ(score.instruments[9].channel, 10);
  const auto file = testing::ReadMidi(WriteMidi(score));
  ASSERT_TRUE(file.ok);
  bool sawNote = false;
  for (const auto& e : file.tracks[11].events) {
    // 0x9B is a note on for channel 11. The track index is also 11, because i10 comes after the
    // tempo track and ten other instruments, which have tracks even without notes.
    if (e.bytes[0] == 0x9B) sawNote = true;
  }
  EXPECT_TRUE(sawNote);
}

}  // namespace
}  // namespace engine
