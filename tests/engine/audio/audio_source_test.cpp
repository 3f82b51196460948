/*
 * Checks the audio component inside a running engine: its routing by group name, its volume on the
 * SDL_mixer channel and how its sounds follow the state of the object that carries it. The
 * engine's audio system supplies the one mixer that the sources and the tests share. Channel 0 is
 * the first free one, so a lone source is found there.
 */
#include "engine/audio/audio_source.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_system.h"
#include "support/test_engine.h"

namespace engine {
namespace {

// A second of sound that flips every 40 samples, long enough to be still playing when the checks
// look at it.
std::shared_ptr<AudioClip> Tone(const char* name) {
  std::vector<std::int16_t> samples(44100, 0);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 40) % 2 ? 2000 : -2000;
  return AudioClip::FromPcm(name, std::move(samples), 44100);
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver that the environment has already chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(AudioSystem::Of(t.GetEngine()).DeviceOpen());
  }

  // Gives back a source that is routed and loaded but not yet started, so each test decides when
  // it plays. The loop keeps it from ending by itself.
  AudioSource& LoopingSource(const char* group) {
    auto& source = t.Add<AudioSource>("Speaker");
    source.SetOutputGroup(group);
    source.SetClip(Tone("hum"));
    source.SetLoop(true);
    return source;
  }

  test::TestEngine t;
};

TEST_F(AudioSourceTest, PlaysThroughItsGroupAtItsVolume) {
  AudioSource& source = LoopingSource("Effects");
  AudioMixer& mixer = AudioSystem::Of(t.GetEngine()).Mixer();
  EXPECT_EQ(source.OutputGroup(), &mixer.Effects());
  source.SetVolume(0.5f);
  source.Play();
  t.Step();
  ASSERT_TRUE(source.IsPlaying());
  EXPECT_EQ(Mix_Volume(0, -1), 64);
  mixer.SetFloat("effectVolume", -6.0f);
  // 0.5 * 0.501 * 128 = 32.1, so 32: the source's volume and its group's gain multiply.
  EXPECT_EQ(Mix_Volume(0, -1), 32);
  mixer.SetFloat("musicVolume", -80.0f);  // the other group leaves it alone
  EXPECT_EQ(Mix_Volume(0, -1), 32);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsItsSounds) {
  AudioSource& source = LoopingSource("Music");
  source.Play();
  source.PlayOneShot(Tone("blip"));
  EXPECT_EQ(Mix_Playing(-1), 2);
  // Takes effect at once, with no engine step in between, and ends the one-shot along with the
  // loop.
  source.GetObject().SetActive(false);
  EXPECT_EQ(Mix_Playing(-1), 0);

  source.Play();  // refused while inactive
  EXPECT_TRUE(t.Log().Contains("enable it before playing"));
  EXPECT_EQ(Mix_Playing(-1), 0);

  source.GetObject().SetActive(true);
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  t.GetEngine().Destroy(source.GetObject());
  // Destruction is checked after a step, unlike deactivation above.
  t.Step();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
  auto& object = t.Create("Ambience");
  // Inactive before the source is added, so the clip and the flag are in place by the time
  // activation enables it.
  object.SetActive(false);
  auto& source = object.AddComponent<AudioSource>();
  source.SetClip(Tone("wind"));
  source.SetLoop(true);
  source.SetPlayOnAwake(true);
  EXPECT_FALSE(source.IsPlaying());
  object.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, UnknownGroupIsLoggedAndTheRoutingKept) {
  AudioSource& source = LoopingSource("Music");
  source.SetOutputGroup("Voices");
  EXPECT_TRUE(t.Log().Contains(spdlog::level::err, "no mixer group 'Voices'"));
  // A failed lookup must not unroute the source, or it would escape the music level.
  EXPECT_EQ(source.OutputGroup(), &AudioSystem::Of(t.GetEngine()).Mixer().Music());
}

}  // namespace
}  // namespace engine
