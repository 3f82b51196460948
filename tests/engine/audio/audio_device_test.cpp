#include "engine/audio/audio_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/log/log_capture.h"

namespace engine {
namespace {

// A one-note MIDI song, written by hand so this test needs no score code.
const std::vector<std::uint8_t> kMidiSong{
    'M', 'T', 'h', 'd', 0,    0,    0,  6,  0,    0,    0,    1,  0x01, 0xE0, 'M',  'T',  'r', 'k',
    0,   0,   0,   13,  0x00, 0x90, 60, 90, 0x8F, 0x00, 0x80, 60, 0,    0x00, 0xFF, 0x2F, 0x00};

// Without a soundfont only songs kept as MIDI are lost: the warning waits for the first of them,
// so a build whose songs are all recorded (the browser's) is not told of a player it never uses.
TEST(AudioDevice, AMissingSoundfontIsToldOnceWhenTheFirstMidiSongLoads) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  LogCapture log;
  AudioDeviceSettings settings;
  settings.soundFont = "/nonexistent/handhold-test.sf2";
  AudioDevice device(settings);
  ASSERT_TRUE(device.IsOpen());
  EXPECT_FALSE(log.Contains(spdlog::level::warn, "soundfont"));

  // Not an Ogg file: it fails to load, but it is no MIDI song either.
  auto recorded = AudioClip::FromRecording("recorded", {'n', 'o', 't', ' ', 'o', 'g', 'g'}, 1.0);
  recorded->Music();
  EXPECT_FALSE(log.Contains(spdlog::level::warn, "soundfont"));

  AudioClip::FromMidi("first", kMidiSong, 2.0)->Music();
  AudioClip::FromMidi("second", kMidiSong, 2.0)->Music();
  EXPECT_EQ(log.Count("soundfont /nonexistent/handhold-test.sf2 is missing"), 1);
}

}  // namespace
}  // namespace engine
