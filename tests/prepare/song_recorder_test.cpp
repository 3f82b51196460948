/*
 * Records a short tune as samples, encodes them as Ogg Vorbis and follows the bytes into a
 * decoder, the sound bank and a looping player. Tune turns the score text into MIDI bytes and a
 * loop length; RecordSong needs both, plus a soundfont, and EncodeOggVorbis takes its result.
 * Decode reads the encoded bytes back independently, so length and format are checked on what a
 * listener would get. Failures in recording come back as an empty result with a message in the
 * error string.
 */
#include "prepare/song_recorder.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "../engine/art/temp_dir.h"
#include "content/audio/sound_bank.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/midi_writer.h"
#include "engine/audio/score_parser.h"
#include "engine/audio/sound_player.h"
#include "engine/log/log_capture.h"

namespace handhold {
namespace {

// A file installed on the system, not one the tests create: without it the recordings fail and the
// tests that need them stop.
constexpr const char* kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Two bars of a piano tune at 120 beats a minute: four seconds a loop.
constexpr const char* kScore = R"(tempo 120
meter 4/4
instrument lead 0
pattern a
  lead: c4:1 e4 g4 c5 | g4 e4 c4 r |
end
play a
)";

struct Song {
  std::vector<std::uint8_t> midi;
  // The length of one loop, carried beside the MIDI bytes because RecordSong takes it as a
  // separate argument.
  double seconds = 0;
};

Song Tune() {
  const engine::ScoreParseResult parsed = engine::ParseScore(kScore);
  // An expectation, because a fatal assertion returns without a value and cannot be used in a
  // function that returns one.
  EXPECT_TRUE(parsed.Ok());
  return {engine::WriteMidi(parsed.score), parsed.score.Seconds()};
}

// Decodes Ogg Vorbis bytes with libvorbisfile, as a player would.
std::vector<std::int16_t> Decode(const std::vector<std::uint8_t>& ogg, int& rate, int& channels) {
  // Declared before the decoder, so the directory outlives the open file.
  engine::testing::TempDir dir;
  const auto file = dir.Path() / "song.ogg";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the decoder opens the file.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(ogg.data()), static_cast<std::streamsize>(ogg.size()));
  OggVorbis_File vf;
  // On failure the result is empty and the caller's rate and channels keep the values they had.
  if (ov_fopen(file.c_str(), &vf) != 0) return {};
  rate = static_cast<int>(ov_info(&vf, -1)->rate);
  channels = ov_info(&vf, -1)->channels;
  std::vector<std::int16_t> pcm;
  char buffer[8192];
  int section = 0;
  // The arguments ask for little-endian, 16-bit, signed samples. A result of zero is the end and a
  // negative one an error; both end the loop, so damaged data shows up as too few samples.
  for (long n; (n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0;) {
    const auto* s = reinterpret_cast<const std::int16_t*>(buffer);
    // The count is in bytes and a sample takes two, hence the half.
    pcm.insert(pcm.end(), s, s + n / 2);
  }
  ov_clear(&vf);
  return pcm;
}

TEST(SongRecorder, RecordsOneAudibleLoopTheSameEveryTimeAndEncodesItWhole) {
  const Song tune = Tune();
  // Two bars of four beats at half a second a beat.
  ASSERT_DOUBLE_EQ(tune.seconds, 4.0);
  std::string error;
  const auto first = RecordSong(tune.midi, tune.seconds, kSoundfont, error);
  ASSERT_TRUE(first) << error;
  // Four seconds at 44100 frames a second, two channels each: 352800 interleaved samples.
  EXPECT_EQ(first->samples.size(), 4u * 44100 * 2);
  int peak = 0;
  for (std::int16_t s : first->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_GT(peak, 1000) << "the recording is silent";
  const auto again = RecordSong(tune.midi, tune.seconds, kSoundfont, error);
  ASSERT_TRUE(again);
  EXPECT_EQ(first->samples, again->samples);

  const std::vector<std::uint8_t> ogg = EncodeOggVorbis(*first, 0.0f);
  // An Ogg stream carries a serial number in its pages, so equal bytes require that number to
  // repeat as well.
  EXPECT_EQ(ogg, EncodeOggVorbis(*first, 0.0f));
  int rate = 0, channels = 0;
  const std::vector<std::int16_t> decoded = Decode(ogg, rate, channels);
  EXPECT_EQ(rate, 44100);
  EXPECT_EQ(channels, 2);
  // Exactly one loop long, so it joins itself on repeat.
  EXPECT_EQ(decoded.size(), first->samples.size());
}

TEST(SongRecorder, AMissingSoundfontOrNoSongIsAnError) {
  const Song tune = Tune();
  std::string error;
  EXPECT_FALSE(RecordSong(tune.midi, tune.seconds, "/nonexistent/font.sf2", error));
  EXPECT_NE(error.find("soundfont"), std::string::npos);
  // The soundfont is the usable one here, so the empty song alone causes the failure.
  EXPECT_FALSE(RecordSong({}, 1.0, kSoundfont, error));
}

TEST(SongRecorder, TheSoundBankPlaysARecordingWhereTheContentHasOne) {
  engine::testing::TempDir dir;
  const Song tune = Tune();
  std::string error;
  const auto recording = RecordSong(tune.midi, tune.seconds, kSoundfont, error);
  ASSERT_TRUE(recording);
  const std::vector<std::uint8_t> ogg = EncodeOggVorbis(*recording, 0.0f);
  // The bank looks a recording up by song name, so the file must be called after the song asked
  // for below.
  std::ofstream(dir.Path() / "title.ogg", std::ios::binary)
      .write(reinterpret_cast<const char*>(ogg.data()), static_cast<std::streamsize>(ogg.size()));
  const SoundBank bank = SoundBank::Build(44100, dir.Path());
  const auto title = bank.Music("title");
  ASSERT_TRUE(title);
  EXPECT_TRUE(title->IsRecording());
  EXPECT_TRUE(title->IsStream());
  EXPECT_GT(title->Seconds(), 10);  // the loop the title's score lasts, not the file's
  // No recording of this name is in the directory, so the song still exists but is not a
  // recording.
  EXPECT_FALSE(bank.Music("tute")->IsRecording());
}

TEST(SongRecorder, ARecordingPlaysOnTheMusicStreamAndBrokenBytesAreRefused) {
  // Must come before the device is opened, as SDL reads the variable then. The final zero keeps a
  // driver that the environment already chose.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::AudioDevice device;
  ASSERT_TRUE(device.IsOpen());
  const Song tune = Tune();
  std::string error;
  const auto recording = RecordSong(tune.midi, tune.seconds, kSoundfont, error);
  ASSERT_TRUE(recording);
  engine::AudioMixer mixer;
  engine::SoundPlayer music(&mixer.Music());
  music.SetClip(
      engine::AudioClip::FromRecording("tune", EncodeOggVorbis(*recording, 0.0f), tune.seconds));
  music.SetLoop(true);
  music.Play();
  EXPECT_TRUE(music.IsPlaying()) << Mix_GetError();
  // The second player uses the same music stream, so the first gives it up before the broken clip
  // is tried.
  music.Stop();

  engine::LogCapture log;
  engine::SoundPlayer broken(&mixer.Music());
  // The bytes begin with the Ogg page signature but hold no complete page, so the refusal has to
  // come from reading the content.
  broken.SetClip(engine::AudioClip::FromRecording("broken", {'O', 'g', 'g', 'S', 0, 1}, 1.0));
  broken.Play();
  EXPECT_FALSE(broken.IsPlaying());
  EXPECT_TRUE(log.Contains("song 'broken' did not load"));
}

}  // namespace
}  // namespace handhold
