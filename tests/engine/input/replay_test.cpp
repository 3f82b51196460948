// Replays: the bytes give back the run they were made from, every damaged or hostile replay is
// refused with its reason, and the input recorded at one screen size plays exactly at another.
#include <gtest/gtest.h>

#include <string>

#include <zstd.h>

#include "engine/input/replay.h"
#include "support/test_engine.h"

namespace engine::test {
namespace {

// Compresses raw into one zstd frame for hand-made event data. ZSTD_compressBound gives the
// worst-case size, so the output always fits, and the string is then cut to what was written. The
// damage test also uses the length of such a frame to cut an encoded replay, so the settings here
// must give the same length as the encoder's.
std::string Pack(const std::string& raw) {
  std::string out(ZSTD_compressBound(raw.size()), '\0');
  out.resize(ZSTD_compress(out.data(), out.size(), raw.data(), raw.size(), 19));
  return out;
}

// A valid replay with awkward contents: two events on one tick, a touch outside the screen, and a
// last event on tick 900, which equals header.ticks and is the latest tick allowed. The damage
// test spoils one field at a time.
Replay SampleReplay() {
  Replay r;
  ReplayHeader& h = r.header;
  h.simulationId = "sim-test";
  h.scene = "GameScene";
  h.launchMode = "FixedHeight";
  h.startMilliseconds = 1'710'504'000'000;
  h.mode = "FixedHeight";
  h.runDate = "2024-03-15T12:00:00.0000000Z";
  h.seed = 19.25f;
  h.mountainHeight = 250;
  h.screenWidth = 540;
  h.screenHeight = 960;
  h.developerAids = true;
  h.ticks = 900;
  h.stepPhase = 40'000;
  using K = InputEvent::Kind;
  r.events = {{30, K::TouchDown, 0, {500, 750}, Key::Space},
              {31, K::TouchMove, 0, {500, 696}, Key::Space},
              {31, K::TouchDown, 9, {-10, 1925}, Key::Space},
              {32, K::TouchUp, 0, {501, 675}, Key::Space},
              {33, K::TouchDown, 21, {540, 960}, Key::Space},  // the interface presser's
              {34, K::TouchUp, 21, {540, 960}, Key::Space},
              {40, K::TouchCancel, 9, {}, Key::Space},
              {120, K::KeyDown, 0, {}, Key::Z},
              {900, K::KeyUp, 0, {}, Key::Z}};
  return r;
}

TEST(ReplayTest, BytesGiveBackTheReplayTheyWereMadeFrom) {
  const Replay replay = SampleReplay();
  const ReplayDecode decoded = DecodeReplay(EncodeReplay(replay));
  ASSERT_TRUE(decoded.replay) << decoded.message;
  EXPECT_EQ(*decoded.replay, replay);
  // An empty run is a replay too.
  Replay empty;
  empty.header.simulationId = "x";
  ASSERT_TRUE(DecodeReplay(EncodeReplay(empty)).replay);
}

TEST(ReplayTest, DamagedOrHostileBytesAreRefusedWithTheirReason) {
  const std::string good = EncodeReplay(SampleReplay());
  Replay later = SampleReplay();
  // The encoder writes the values it is given without refusing them, so the spoiled replays reach
  // the decoder, which has to do the refusing.
  later.header.formatVersion = kReplayFormatVersion + 1;
  Replay endless = SampleReplay();
  endless.header.ticks = kReplayMaxTicks + 1;
  Replay pastTheEnd = SampleReplay();
  // The last event is on tick 900, so a run of 899 ticks leaves it one past the end.
  pastTheEnd.header.ticks = 899;
  Replay badPhase = SampleReplay();
  badPhase.header.stepPhase = 60'000;  // a whole step is no phase
  Replay badKey = SampleReplay();
  badKey.events.back().key = static_cast<Key>(kKeyCount);
  // The header of a replay of no events, for hand-made event frames.
  const std::string head = EncodeReplay(Replay{});
  // With no events, the encoded replay ends in a frame that holds a single zero byte, the event
  // count. Cutting off that frame's length leaves the bare header, to which the cases below add
  // event data of their own.
  const std::string noEvents = head.substr(0, head.size() - Pack(std::string(1, '\0')).size());
  // Read at seven bits a byte, nine bytes of 0xff and a final 0x01 make 2^64 - 1, a count with no
  // event bytes behind it.
  std::string hugeCount(10, '\xff');
  hugeCount.back() = '\x01';
  struct Case {
    const char* name;
    std::string bytes;
    ReplayError error;
  };
  // Trailing bytes after a good replay are Malformed, but once the total passes kReplayMaxBytes
  // the answer is Oversized, so the size takes precedence. The 9 MiB of zeros pack into a small
  // frame, so there it is the unpacked size that is refused.
  const Case cases[] = {
      {"empty", "", ReplayError::Malformed},
      {"another format", "PNG\x89" + good.substr(4), ReplayError::Malformed},
      {"cut short", good.substr(0, good.size() - 3), ReplayError::Malformed},
      {"bytes after the end", good + "x", ReplayError::Malformed},
      {"a later format", EncodeReplay(later), ReplayError::UnsupportedVersion},
      {"over an hour", EncodeReplay(endless), ReplayError::TooLong},
      {"an event after the end", EncodeReplay(pastTheEnd), ReplayError::Malformed},
      {"an unknown key", EncodeReplay(badKey), ReplayError::Malformed},
      {"a step phase of a whole step", EncodeReplay(badPhase), ReplayError::Malformed},
      {"events not compressed", noEvents + "\x01\x01\x00", ReplayError::Malformed},
      {"more events than bytes", noEvents + Pack(hugeCount), ReplayError::Malformed},
      {"events unpacking to 9 MiB", noEvents + Pack(std::string(9u << 20, '\0')),
       ReplayError::Oversized},
      {"oversized", good + std::string(kReplayMaxBytes, '\0'), ReplayError::Oversized},
  };
  for (const Case& c : cases) {
    const ReplayDecode decoded = DecodeReplay(c.bytes);
    EXPECT_FALSE(decoded.replay) << c.name;
    EXPECT_EQ(decoded.error, c.error) << c.name << ": " << decoded.message;
    EXPECT_FALSE(decoded.message.empty()) << c.name;
  }
}

// What the input took at 540 x 960 comes back at 1080 x 1920 as exactly twice the pixels.
TEST(ReplayTest, InputRecordedAtHalfSizePlaysAtFullSizeAsExactlyTwiceThePixels) {
  TestEngine small;
  small.GetInput().SetScreenSize(540, 960);
  const Vec2 path[] = {{100.3f, 700.7f}, {101.9f, 650.05f}, {333.333f, 12.5f}};
  small.TouchDown(0, path[0]);
  small.Step();
  // The positions are read back from the engine and not taken from path, because input is snapped
  // to a grid; the replay has to match the snapped values.
  std::vector<Vec2> seen{small.GetInput().GetTouch(0).position};
  for (int i = 1; i < 3; ++i) {
    small.GetInput().Queue(InputEvent::TouchMove(0, path[i]));
    small.Step();
    seen.push_back(small.GetInput().GetTouch(0).position);
  }
  EXPECT_NEAR(seen[0].x, path[0].x, 0.25f) << "snapped to the play area's grid, no further";
  const std::vector<ReplayEvent> events = small.GetInput().Recorder().Events();
  // One touch down and two moves.
  ASSERT_EQ(events.size(), 3u);

  TestEngine large;
  large.GetInput().SetScreenSize(1080, 1920);
  large.GetInput().PlayReplay(events);
  for (int i = 0; i < 3; ++i) {
    large.Step();
    ASSERT_EQ(large.GetInput().TouchCount(), 1);
    // Compared exactly: doubling a float changes just its exponent, so no rounding can excuse a
    // difference here.
    EXPECT_EQ(large.GetInput().GetTouch(0).position, seen[static_cast<size_t>(i)] * 2.0f) << i;
  }
  // Equal lists from two screen sizes also show that the recorded positions do not depend on the
  // screen, and that replaying a replay does not drift.
  EXPECT_EQ(large.GetInput().Recorder().Events(), events) << "and records the same replay";
}

}  // namespace
}  // namespace engine::test
