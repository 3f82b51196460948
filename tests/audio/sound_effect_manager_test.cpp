// One-shot effects through the shared effects source: each operation plays its own clip once,
// sounds overlap, a paused game still plays them, and with no manager nothing plays.
#include "audio/sound_effect_manager.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <functional>

#include "audio/button_sound_effect.h"
#include "audio/game_audio.h"
#include "audio_test_fixture.h"
#include "content/audio/sound_bank.h"
#include "engine/audio/audio_source.h"

namespace handhold {
namespace {

class SoundEffectManagerTest : public test::AudioFixture {
 protected:
  // The clips are filled by position, so this order has to follow the fields of InterfaceSounds.
  // The fixture keeps its own copy of the pointers to compare with what the mixer is playing.
  void SetUp() override {
    AudioFixture::SetUp();
    sounds = {Tone("buttonClick", 20), Tone("upgrade", 25), Tone("confirm", 30),
              Tone("purchase", 35),    Tone("fail", 40),    Tone("popupMessage", 45)};
    manager = &AddSoundEffectManager(t.Create("Effects"), sounds);
  }

  // How many mixing channels are sounding this clip.
  static int ChannelsPlaying(const std::shared_ptr<engine::AudioClip>& clip) {
    // Passing -1 to Mix_AllocateChannels returns the number of channels without changing it. Both
    // tests in the loop are needed, as Mix_GetChunk can still return the last chunk of a channel
    // that has stopped. Chunks are compared by address, so two clips with equal samples would
    // still be told apart.
    int count = 0;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == clip->Chunk()) ++count;
    }
    return count;
  }

  InterfaceSounds sounds;
  SoundEffectManager* manager = nullptr;
};

TEST_F(SoundEffectManagerTest, EachOperationPlaysItsOwnClip) {
  ASSERT_EQ(SoundEffectManager::soundEffectManager.Get(), manager);
  ASSERT_NE(SoundEffectManager::EffectsSource.Get(), nullptr);
  EXPECT_EQ(SoundEffectManager::EffectsSource->OutputGroup()->Name(), "Effects");
  ButtonSoundEffect& button = t.Add<ButtonSoundEffect>("Button");
  // The action is a std::function so that the manager's static functions and the lambdas that go
  // through a button fit the same table.
  struct Case {
    const char* name;
    std::function<void()> play;
    std::shared_ptr<engine::AudioClip> clip;
  };
  // The button rows expect the very clips of the manager rows above them, which shows that the
  // button passes each request on to the right effect.
  const Case cases[] = {
      {"click", SoundEffectManager::PlayButtonClick, sounds.buttonClick},
      {"upgrade", SoundEffectManager::PlayUpgradeSound, sounds.upgradeSound},
      {"confirm", SoundEffectManager::PlayConfirmSound, sounds.confirmSound},
      {"purchase", SoundEffectManager::PlayPurchaseSound, sounds.purchaseSound},
      {"fail", SoundEffectManager::PlayFailSound, sounds.failSound},
      {"popup", SoundEffectManager::PlayPopupMessageSound, sounds.popupMessageSound},
      {"button click", [&] { button.PlayClick(); }, sounds.buttonClick},
      {"button upgrade", [&] { button.PlayUpgrade(); }, sounds.upgradeSound},
      {"button confirm", [&] { button.PlayConfirm(); }, sounds.confirmSound},
      {"button purchase", [&] { button.PlayPurchase(); }, sounds.purchaseSound},
      {"button fail", [&] { button.PlayFail(); }, sounds.failSound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Silences all channels first: the tones last two seconds and no time is stepped, so the
    // previous row's sound would otherwise still be counted.
    Mix_HaltChannel(-1);
    c.play();
    // One channel in all, and that one on the expected clip, rules out both a wrong sound and an
    // extra one.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(ChannelsPlaying(c.clip), 1);
  }
}

TEST_F(SoundEffectManagerTest, EffectsOverlapAndPlayWhilePaused) {
  const auto coin = Tone("coin", 15);
  t.GetEngine().GetTime().SetTimeScale(0);
  // A tick under the zero time scale puts the game in its paused state before the effects are
  // asked for.
  t.Step();
  SoundEffectManager::PlayEffect(coin);
  SoundEffectManager::PlayEffect(coin);
  SoundEffectManager::PlayButtonClick();
  // Playing the same clip again takes a second channel instead of cutting off the first; the click
  // makes three.
  EXPECT_EQ(ChannelsPlaying(coin), 2);
  EXPECT_EQ(Mix_Playing(-1), 3);
  // Not scaled: each sounds at the effects group's level.
  for (int channel = 0; channel < 3; ++channel) EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
}

TEST_F(SoundEffectManagerTest, WithoutAManagerNothingPlays) {
  t.GetEngine().Destroy(manager->GetObject());
  // After this tick the static source and clips have to be cleared along with the manager, since
  // they are reached without an instance and would otherwise outlive it.
  t.Step();
  EXPECT_FALSE(SoundEffectManager::EffectsSource);
  EXPECT_EQ(SoundEffectManager::buttonClick, nullptr);
  // The clip is a valid one, so the silence below comes from the missing source and not from a
  // missing sound.
  SoundEffectManager::PlayEffect(Tone("coin"));
  SoundEffectManager::PlayButtonClick();
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SoundEffectManagerTest, ASecondManagerRemovesItselfAndKeepsTheFirstsClips) {
  // Only the button click is filled in. If the second manager published its clips before giving
  // way, the shared click would turn into "other" and the remaining effects would be lost.
  InterfaceSounds others;
  others.buttonClick = Tone("other");
  AddSoundEffectManager(t.Create("More Effects"), others);
  t.Step();
  EXPECT_EQ(t.GetEngine().Find("More Effects"), nullptr);
  EXPECT_EQ(SoundEffectManager::soundEffectManager.Get(), manager);
  EXPECT_EQ(SoundEffectManager::buttonClick, sounds.buttonClick);
  SoundEffectManager::PlayButtonClick();
  EXPECT_EQ(ChannelsPlaying(sounds.buttonClick), 1);
}

// Every effect of the game's sound bank loads and plays through the manager.
TEST_F(SoundEffectManagerTest, EveryEffectOfTheGamePlays) {
  const SoundBank bank = SoundBank::Build();
  const std::vector<std::string> names = bank.EffectNames();
  // An empty bank would let the loop below pass without checking a single sound.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // Clears the channels between effects, so a long one does not hold a channel while the rest of
    // the bank is tried.
    Mix_HaltChannel(-1);
    const auto clip = bank.Effect(name);
    ASSERT_NE(clip, nullptr);
    SoundEffectManager::PlayEffect(clip);
    EXPECT_EQ(ChannelsPlaying(clip), 1);
  }
}

}  // namespace
}  // namespace handhold
