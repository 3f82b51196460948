// Switching tracks: the first starts at once, later ones after a one-second fade on real time,
// the newest request wins, and a requested delay adds its seconds of silence before the next.
#include "audio/music_player.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "audio/game_audio.h"
#include "audio_test_fixture.h"
#include "content/audio/sound_bank.h"
#include "engine/audio/audio_source.h"

namespace handhold {
namespace {

class MusicPlayerTest : public test::AudioFixture {
 protected:
  // The base class checks the audio device first. The tracks are filled by position, so this order
  // has to follow the fields of MusicTracks. The raw source pointer is good only while the "Music"
  // object exists.
  void SetUp() override {
    AudioFixture::SetUp();
    tracks = {Tone("title", 40), Tone("tute", 45), Tone("gameOver", 50), Tone("regularClimb", 55),
              Tone("dramaticClimb", 60)};
    player = &AddMusicPlayer(t.Create("Music"), tracks);
    source = player->musicSource.Get();
    ASSERT_NE(source, nullptr);
  }

  // The name of the clip the source is sounding, or "" when silent.
  std::string Sounding() const {
    // A source that is stopped or has no clip reads as "", which lets tests compare silence and
    // track names in the same way.
    return source->IsPlaying() && source->Clip() ? source->Clip()->Name() : "";
  }

  MusicTracks tracks;
  MusicPlayer* player = nullptr;
  engine::AudioSource* source = nullptr;
};

TEST_F(MusicPlayerTest, TheFirstTrackStartsAtOnce) {
  EXPECT_EQ(MusicPlayer::instance.Get(), player);
  EXPECT_TRUE(source->Loop());
  EXPECT_FALSE(player->alreadyPlaying);
  player->PlayGameModeMusic(GameMode::FixedHeight);
  // No tick has been stepped since the request: with nothing playing yet, the track starts inside
  // the call.
  EXPECT_EQ(Sounding(), "regularClimb");
  EXPECT_FLOAT_EQ(source->Volume(), 1);
  EXPECT_TRUE(player->alreadyPlaying);
  EXPECT_FALSE(player->switchingSong);
}

TEST_F(MusicPlayerTest, EachModeHasItsTrack) {
  struct Case {
    GameMode mode;
    const char* track;
  };
  for (const Case c :
       {Case{GameMode::Tutorial, "tute"}, Case{GameMode::FixedHeight, "regularClimb"},
        Case{GameMode::Infinite, "dramaticClimb"}}) {
    SCOPED_TRACE(c.track);
    player->PlayGameModeMusic(c.mode);
    // The first mode needs no wait, but each later one has to sit out the full fade of 60 ticks
    // before its track sounds.
    t.Step(60);
    EXPECT_EQ(Sounding(), c.track);
  }
  // A value outside the enumeration leaves the queue alone.
  player->PlayGameModeMusic(static_cast<GameMode>(7));
  // Long enough for a fade to finish, had the unknown mode started one by mistake.
  t.Step(60);
  EXPECT_EQ(Sounding(), "dramaticClimb");
  player->PlayTitleMusic();
  t.Step(60);
  EXPECT_EQ(Sounding(), "title");
}

TEST_F(MusicPlayerTest, ALaterTrackFadesTheOldOneOutOverASecond) {
  player->PlayGameModeMusic(GameMode::Infinite);
  source->SetVolume(0.8f);  // the fade runs from wherever the volume stands
  player->PlayGameOverMusic();
  EXPECT_TRUE(player->switchingSong);
  // The volume falls in a straight line from 0.8: at tick 30 it is 0.4 and at tick 59 about 0.013,
  // with the old track still sounding.
  for (int tick = 1; tick < 60; ++tick) {
    SCOPED_TRACE(tick);
    t.Step();
    EXPECT_EQ(Sounding(), "dramaticClimb");
    EXPECT_NEAR(source->Volume(), 0.8f * (1 - tick / 60.0f), 1e-4f);
  }
  // The sixtieth tick changes the clip and sets the volume to full, not back to the 0.8 that the
  // fade started from.
  t.Step();
  EXPECT_EQ(Sounding(), "gameOver");
  EXPECT_FLOAT_EQ(source->Volume(), 1);
  EXPECT_FALSE(player->switchingSong);
}

TEST_F(MusicPlayerTest, TheNewestRequestDuringAFadeWins) {
  player->PlayGameModeMusic(GameMode::Infinite);
  player->PlayGameOverMusic();
  t.Step(20);
  player->PlayGameModeMusic(GameMode::Tutorial);  // does not restart the fade
  // 20 and 39 make 59 ticks since the first request, so the next one ends the fade. Had the second
  // request restarted it, the old track would still be sounding then.
  t.Step(39);
  EXPECT_EQ(Sounding(), "dramaticClimb");
  t.Step();
  EXPECT_EQ(Sounding(), "tute");
}

TEST_F(MusicPlayerTest, TheTopOfTheMountainFadesThenWaitsFiveSecondsOfSilence) {
  player->PlayGameModeMusic(GameMode::FixedHeight);
  // The run ends paused: the fade and the delay count real time.
  t.GetEngine().GetTime().SetTimeScale(0);
  player->PlayGameOverMusic();
  player->DelayQueuedMusic(5);
  // The fade takes its 60 ticks first and the five seconds, 300 ticks, are added after it. Both
  // flags stay set through the silence, and the new track starts on the last of the 300.
  t.Step(60);
  EXPECT_EQ(Sounding(), "");
  EXPECT_TRUE(player->delaying);
  EXPECT_TRUE(player->switchingSong);
  t.Step(299);
  EXPECT_EQ(Sounding(), "");
  t.Step();
  EXPECT_EQ(Sounding(), "gameOver");
  EXPECT_FALSE(player->delaying);
  EXPECT_FALSE(player->switchingSong);
}

TEST_F(MusicPlayerTest, ADelayBeforeTheFirstTrackIsSilenceToo) {
  // A delay set beforehand keeps the first track from starting at once; half a second is 30 ticks.
  player->DelayQueuedMusic(0.5f);
  player->PlayTitleMusic();
  EXPECT_EQ(Sounding(), "");
  t.Step(30);
  EXPECT_EQ(Sounding(), "title");
}

TEST_F(MusicPlayerTest, StopMusicLeavesTheQueueAndTheSwitchAlone) {
  player->PlayGameModeMusic(GameMode::Infinite);
  player->PlayGameOverMusic();
  t.Step(10);
  player->StopMusic();
  EXPECT_EQ(Sounding(), "");
  EXPECT_TRUE(player->switchingSong);
  // With the 10 ticks before the stop this makes 60: the switch keeps its own count and brings in
  // the queued track on time, although the source was silenced midway.
  t.Step(50);
  EXPECT_EQ(Sounding(), "gameOver");
}

TEST_F(MusicPlayerTest, NoTrackQueuedEndsTheSwitchSilently) {
  player->title = nullptr;
  // The switch begins and ends within this call. As no clip started, alreadyPlaying stays false.
  player->PlayTitleMusic();
  EXPECT_EQ(Sounding(), "");
  EXPECT_FALSE(player->switchingSong);
  EXPECT_FALSE(player->alreadyPlaying);
}

TEST_F(MusicPlayerTest, TheAppGoingToTheBackgroundPausesTheMusic) {
  player->PlayGameModeMusic(GameMode::Infinite);
  t.GetEngine().SetAppPaused(true);
  EXPECT_TRUE(source->IsPaused());
  // Passing -1 asks for the number of paused channels. The test tones play on an ordinary mixing
  // channel, unlike the songs of the last test, which are checked through the music calls.
  EXPECT_EQ(Mix_Paused(-1), 1);
  t.GetEngine().SetAppPaused(false);
  EXPECT_FALSE(source->IsPaused());
  EXPECT_EQ(Sounding(), "dramaticClimb");
  EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(MusicPlayerTest, ASecondPlayerRemovesItself) {
  engine::SceneObject& second = t.Create("More Music");
  AddMusicPlayer(second, tracks);
  // The tick lets the removal take effect. The whole object goes, not just the extra component.
  t.Step();
  EXPECT_EQ(MusicPlayer::instance.Get(), player);
  EXPECT_EQ(t.GetEngine().Find("More Music"), nullptr);
}

// The real tracks are MIDI songs on SDL_mixer's one music stream.
TEST_F(MusicPlayerTest, TheGamesTracksPlayOnTheMusicStream) {
  const SoundBank bank = SoundBank::Build();
  MusicTracks songs{bank.Music("title"), bank.Music("tute"), bank.Music("gameOver"),
                    bank.Music("regularClimb"), bank.Music("dramaticClimb")};
  for (const auto& song :
       {songs.title, songs.tute, songs.gameOver, songs.regularClimb, songs.dramaticClimb}) {
    ASSERT_NE(song, nullptr);
    EXPECT_TRUE(song->IsStream());
  }
  // The player from SetUp has to go first, or the new one would be the second and remove itself.
  // From here on the fixture's player and source pointers must not be used.
  t.GetEngine().Destroy(player->GetObject());
  t.Step();
  MusicPlayer& music = AddMusicPlayer(t.Create("Game Music"), songs);
  music.PlayGameModeMusic(GameMode::Tutorial);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  music.PlayGameOverMusic();
  t.Step(30);
  // Passing -1 reads the volume without changing it. Thirty of the fade's 60 ticks leave half the
  // volume, 64 of SDL_mixer's 128.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  t.Step(30);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(music.musicSource->Clip(), songs.gameOver);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  t.GetEngine().SetAppPaused(true);
  EXPECT_EQ(Mix_PausedMusic(), 1);
  t.GetEngine().SetAppPaused(false);
  EXPECT_EQ(Mix_PausedMusic(), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
}

}  // namespace
}  // namespace handhold
