#include "engine/audio/sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/audio/audio_mixer.h"
#include "engine/log/log_capture.h"

namespace engine {
namespace {

using SoundPlayerTest = testing::AudioDeviceTest;

TEST_F(SoundPlayerTest, PlayRestartsTheMainVoiceAndStopSilencesEverything) {
  SoundPlayer player;
  player.SetClip(Tone());
  player.SetLoop(true);
  player.Play();
  player.Play();  // replaces, never stacks
  EXPECT_EQ(Mix_Playing(-1), 1);
  for (int i = 0; i < 3; ++i) player.PlayOneShot(Tone("shot"));
  EXPECT_EQ(Mix_Playing(-1), 4) << "one-shots overlap";
  EXPECT_TRUE(player.IsPlaying());
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(Mix_Playing(-1), 0);
}

// SDL_mixer hands a finished channel to the next clip; the old player must not turn that
// clip's volume down or stop it.
TEST_F(SoundPlayerTest, APlayerLeavesAReusedChannelAlone) {
  SoundPlayer first;
  first.SetClip(Tone("first"));
  first.SetLoop(true);
  first.Play();
  Mix_HaltChannel(0);  // as if its clip had ended
  EXPECT_FALSE(first.IsPlaying());

  SoundPlayer second;
  second.SetClip(Tone("second"));
  second.SetLoop(true);
  second.Play();
  ASSERT_EQ(Mix_Playing(0), 1);
  first.SetVolume(0.1f);
  first.Stop();
  EXPECT_EQ(Mix_Playing(0), 1);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
}

TEST_F(SoundPlayerTest, DestroyingAPlayerStopsItsSounds) {
  AudioMixer mixer;
  {
    SoundPlayer player(&mixer.Effects());
    player.SetClip(Tone());
    player.SetLoop(true);
    player.Play();
    player.PlayOneShot(Tone("shot"));
    EXPECT_EQ(Mix_Playing(-1), 2);
  }
  EXPECT_EQ(Mix_Playing(-1), 0);
  mixer.SetFloat("effectVolume", -3.0f);  // the group no longer knows the player
}

// A one-note song, written by hand so these tests need no score code.
std::shared_ptr<AudioClip> Song(const char* name) {
  std::vector<std::uint8_t> midi{'M',  'T',  'h',  'd',  0,    0,   0, 6,    0,    0,    0,    1,
                                 0x01, 0xE0, 'M',  'T',  'r',  'k', 0, 0,    0,    13,   0x00, 0x90,
                                 60,   90,   0x8F, 0x00, 0x80, 60,  0, 0x00, 0xFF, 0x2F, 0x00};
  return AudioClip::FromMidi(name, std::move(midi), 2.0);
}

TEST_F(SoundPlayerTest, OneSongAtATimeAndASongReloadsAfterAnotherPlayed) {
  SoundPlayer first;
  SoundPlayer second;
  first.SetClip(Song("first"));
  second.SetClip(Song("second"));
  first.SetLoop(true);
  second.SetLoop(true);
  first.Play();
  ASSERT_TRUE(first.IsPlaying());
  second.Play();
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
  first.SetVolume(0.0f);  // no longer its stream to turn down
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  first.SetVolume(1.0f);
  first.Play();
  EXPECT_TRUE(first.IsPlaying());
  EXPECT_FALSE(second.IsPlaying());
}

TEST(SoundPlayerSilent, WithoutADeviceEverythingIsANoOpAndTheFailureIsLoggedOnce) {
  LogCapture log;
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    AudioDevice first;
    AudioDevice second;
    EXPECT_FALSE(first.IsOpen());
    EXPECT_FALSE(second.IsOpen());
    EXPECT_FALSE(AudioDevice::Available());
    auto clip = AudioClip::FromPcm("tone", std::vector<std::int16_t>(4410, 1000), 44100);
    EXPECT_EQ(clip->Chunk(), nullptr);
    SoundPlayer player;
    player.SetClip(clip);
    player.Play();
    player.PlayOneShot(clip);
    EXPECT_FALSE(player.IsPlaying());
    player.Stop();
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EQ(log.Count("the game runs silent"), 1);
}

TEST_F(SoundPlayerTest, ClipsLoadOnceTheDeviceIsOpen) {
  auto pcm = Tone();
  EXPECT_NEAR(pcm->Seconds(), 1.0, 1e-9);
  EXPECT_FALSE(pcm->IsStream());
  ASSERT_NE(pcm->Chunk(), nullptr);
  EXPECT_EQ(pcm->Chunk(), pcm->Chunk());
  // Mono 44.1 kHz 16-bit becomes the device's stereo 16-bit: 4 bytes a frame.
  EXPECT_EQ(pcm->Chunk()->alen, 44100u * 4u);
  // 48 kHz stereo is resampled to the device's 44.1 kHz.
  auto stereo = AudioClip::FromPcm("stereo", std::vector<std::int16_t>(9600, 0), 48000, 2);
  EXPECT_NEAR(stereo->Seconds(), 0.1, 1e-9);
  ASSERT_NE(stereo->Chunk(), nullptr);
  EXPECT_NEAR(static_cast<double>(stereo->Chunk()->alen), 4410.0 * 4.0, 64.0);
}

}  // namespace
}  // namespace engine
