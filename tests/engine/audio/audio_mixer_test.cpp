/*
 * Follows a level in decibels from a mixer parameter to its group, on to the players routed
 * through that group and finally to SDL_mixer's own volumes. The plain tests compare computed
 * gains and open no device. The fixture tests play sounds on an open device and read the result
 * back, where a volume of -1 asks for the current value without changing it. SDL_mixer volumes are
 * whole numbers from 0 to 128, so gains arrive there rounded.
 */
#include "engine/audio/audio_mixer.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "audio_fixture.h"
#include "engine/audio/decibels.h"
#include "engine/audio/sound_player.h"
#include "engine/log/log_capture.h"

namespace engine {
namespace {

TEST(AudioMixer, ParametersSetTheirGroupsInDecibels) {
  AudioMixer mixer;
  EXPECT_EQ(mixer.FindGroup("Music"), &mixer.Music());
  EXPECT_EQ(mixer.FindGroup("Effects"), &mixer.Effects());
  EXPECT_EQ(mixer.FindGroup("Voices"), nullptr);

  EXPECT_TRUE(mixer.SetFloat("musicVolume", -6.0f));
  EXPECT_TRUE(mixer.SetFloat("effectVolume", -80.0f));
  EXPECT_FLOAT_EQ(*mixer.GetFloat("musicVolume"), -6.0f);
  // The gain is 10^(-6 / 20) = 0.501187. At -80 the formula would still give 0.0001, but the floor
  // counts as true silence.
  EXPECT_NEAR(mixer.Music().Gain(), 0.501187f, 1e-5f);
  EXPECT_FLOAT_EQ(mixer.Effects().Gain(), 0.0f);

  // Below the floor reads back as the floor, so the level stays a finite number.
  mixer.SetFloat("effectVolume", -200.0f);
  EXPECT_FLOAT_EQ(*mixer.GetFloat("effectVolume"), kSilenceDecibels);
}

TEST(AudioMixer, UnknownParameterIsRefusedAndLogged) {
  LogCapture log;
  AudioMixer mixer;
  EXPECT_FALSE(mixer.SetFloat("masterVolume", -3.0f));
  EXPECT_FALSE(mixer.GetFloat("masterVolume").has_value());
  EXPECT_TRUE(log.Contains(spdlog::level::err, "no parameter 'masterVolume'"));
  // The refused call must leave both groups at their initial 0 dB.
  EXPECT_FLOAT_EQ(mixer.Music().Decibels(), 0.0f);
  EXPECT_FLOAT_EQ(mixer.Effects().Decibels(), 0.0f);
}

TEST(AudioMixer, PlayerGainIsVolumeTimesGroupGainAndFollowsTheGroup) {
  AudioMixer mixer;
  SoundPlayer player(&mixer.Effects());
  player.SetVolume(0.5f);
  EXPECT_FLOAT_EQ(player.EffectiveGain(), 0.5f);
  mixer.SetFloat("effectVolume", -20.0f);
  // -20 dB is a gain of 0.1, and 0.5 * 0.1 = 0.05. The Music group is still at 0 dB, so rerouting
  // brings back 0.5, and having no group at all acts like a gain of 1.
  EXPECT_NEAR(player.EffectiveGain(), 0.05f, 1e-6f);
  player.SetGroup(&mixer.Music());
  EXPECT_FLOAT_EQ(player.EffectiveGain(), 0.5f);
  player.SetGroup(nullptr);
  EXPECT_FLOAT_EQ(player.EffectiveGain(), 0.5f);
}

TEST(AudioMixer, APlayerOutlivingItsMixerIsLeftUnrouted) {
  auto mixer = std::make_unique<AudioMixer>();
  SoundPlayer player(&mixer->Effects());
  // The groups die with the mixer while the player still refers to one, so the player's reference
  // has to be cleared by then.
  mixer.reset();
  EXPECT_EQ(player.Group(), nullptr);
  player.SetVolume(0.3f);  // must not touch the freed group
  EXPECT_FLOAT_EQ(player.EffectiveGain(), 0.3f);
}

using AudioMixerDeviceTest = testing::AudioDeviceTest;

TEST_F(AudioMixerDeviceTest, GroupChangesReachSoundsAlreadyPlaying) {
  AudioMixer mixer;
  SoundPlayer player(&mixer.Effects());
  player.SetClip(Tone());
  player.SetLoop(true);
  player.Play();
  ASSERT_TRUE(player.IsPlaying());
  player.PlayOneShot(Tone("shot"), 0.5f);
  // The looping clip and the one-shot each hold a channel of their own, which is why both levels
  // are checked below.
  ASSERT_EQ(Mix_Playing(-1), 2);
  const int mainChannel = 0;  // the first free channel
  const int shotChannel = 1;
  EXPECT_EQ(Mix_Volume(mainChannel, -1), MIX_MAX_VOLUME);
  EXPECT_EQ(Mix_Volume(shotChannel, -1), MIX_MAX_VOLUME / 2);

  // No call is made on the player here; the group has to push the change itself. The main channel
  // gets 0.501 * 128 = 64.1, so 64, and the shot, with its own factor of 0.5, gets 32.
  mixer.SetFloat("effectVolume", -6.0f);  // gain 0.501
  EXPECT_EQ(Mix_Volume(mainChannel, -1), 64);
  EXPECT_EQ(Mix_Volume(shotChannel, -1), 32);
  mixer.SetFloat("effectVolume", -80.0f);
  EXPECT_EQ(Mix_Volume(mainChannel, -1), 0);
  EXPECT_EQ(Mix_Volume(shotChannel, -1), 0);
}

TEST_F(AudioMixerDeviceTest, MusicFadesThroughTheSourceVolume) {
  AudioMixer mixer;
  mixer.SetFloat("musicVolume", -6.0f);
  SoundPlayer music(&mixer.Music());
  // A one-note MIDI song, written by hand so this test needs no score code.
  std::vector<std::uint8_t> midi{'M',  'T',  'h',  'd',  0,    0,   0, 6,    0,    0,    0,    1,
                                 0x01, 0xE0, 'M',  'T',  'r',  'k', 0, 0,    0,    13,   0x00, 0x90,
                                 60,   90,   0x8F, 0x00, 0x80, 60,  0, 0x00, 0xFF, 0x2F, 0x00};
  music.SetClip(AudioClip::FromMidi("song", midi, 2.0));
  music.SetLoop(true);
  music.Play();
  ASSERT_TRUE(music.IsPlaying()) << "FluidSynth and the soundfont should load: " << Mix_GetError();
  // Music has a single volume of its own in SDL_mixer, separate from the channels, so it is read
  // with a different call.
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);
  for (float v : {0.75f, 0.5f, 0.25f, 0.0f}) {
    music.SetVolume(v);
    // Volume, group gain and the 128 steps are multiplied before rounding once: 0.75 * 0.501187 *
    // 128 = 48.1 gives 48.
    EXPECT_EQ(Mix_VolumeMusic(-1), static_cast<int>(std::lround(v * 0.501187f * 128))) << v;
  }
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
}

}  // namespace
}  // namespace engine
