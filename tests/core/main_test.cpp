// The root object: start-up order, scene changes behind the cover, error returns to the menu,
// volumes, day change, the app going to the background and the run summary.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/player_data_format.h"
#include "core/save_system.h"
#include "engine/diagnostics/run_summary.h"
#include "main_game_instance_fixture.h"

namespace handhold {
namespace {

using MainTest = test::MainGameInstanceFixture;

TEST_F(MainTest, StartUpLoadsTheSaveSeedsFromTheDateAndHidesTheCover) {
  Main* main = Launch();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(Main::instance.Get(), main);
  EXPECT_TRUE(main->bLoadedPlayerData);
  EXPECT_EQ(main->getPlayerData(), PlayerData{});
  // The data directory starts empty, so start-up itself has written this file.
  EXPECT_TRUE(std::filesystem::exists(dataDirectory / "playerdata.sav"));
  // The seed is the day of the year times the year: 31 + 29 + 15 = 75 in a leap year, and 75 *
  // 2024 = 151800.
  EXPECT_EQ(Main::GetRandomiserBaseSeed(), 151800.0f);  // day 75 of 2024
  EXPECT_TRUE(Main::Randomisers().additionalRandomisers.contains("DifficultTerrain"));
  EXPECT_EQ(t.GetEngine().GetTime().FrameRateTarget(), 60);
  ASSERT_TRUE(Main::loadingScreen);
  EXPECT_FALSE(Main::loadingScreen->GetObject().ActiveSelf());
  ASSERT_TRUE(Main::pauseManager);
  EXPECT_EQ(&Main::pauseManager->GetObject(), &main->GetObject());
}

TEST_F(MainTest, TheRunsDateIsTheUtcDateInEveryTimeZone) {
  // 23:30 UTC on 15 March 2024 is already 16 March east of Greenwich and still 15 March west.
  clock->Set(Noon15March2024() + std::chrono::hours(11) + std::chrono::minutes(30));
  // POSIX zone strings count westwards, so EAST-14 is 14 hours ahead of UTC (13:30 on 16 March)
  // and WEST12 is 12 behind (11:30 on 15 March). A seed taken from the local date would give 76 *
  // 2024 = 153824 in the first of these.
  for (const char* zone : {"UTC0", "EAST-14", "WEST12"}) {
    SCOPED_TRACE(zone);
    setenv("TZ", zone, 1);
    // The C library keeps its own copy of the zone, so a changed TZ is only sure to count after
    // tzset.
    tzset();
    Main* main = Launch();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(Main::GetRandomiserBaseSeed(), 151800.0f);  // day 75 of 2024
    // Each pass needs a root of its own. The old one is destroyed, a step lets that take effect,
    // and the static reference is cleared, because a root that finds another one registered
    // removes itself.
    t.GetEngine().Destroy(main->GetObject());
    t.Step();
    Main::instance.Reset();
  }
  // The environment belongs to the whole process, so the zone would otherwise leak into tests that
  // run later.
  setenv("TZ", "UTC", 1);
  tzset();
}

TEST_F(MainTest, RootSurvivesSceneChangesAndASecondRootRemovesItself) {
  Main* main = Launch();
  main->EnterScene(Main::kGameScene);
  ASSERT_TRUE(t.StepUntil([&] { return sceneBuilds[Main::kGameScene] == 1; }, 120));
  EXPECT_TRUE(Main::instance);
  EXPECT_EQ(Main::instance.Get(), main);

  engine::SceneObject* second = t.GetEngine().Instantiate(Main::kTemplateName);
  ASSERT_NE(second, nullptr);
  // The reference turns empty once the object is destroyed, whereas the raw pointer would dangle
  // and could not be checked after the step.
  engine::Ref<engine::SceneObject> secondRef(second);
  t.Step();
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(Main::instance.Get(), main);
}

TEST_F(MainTest, EnterSceneClosesTheCoverUnpausesLoadsAndOpensAgain) {
  Main* main = Launch();
  LoadingScreen& cover = *Main::loadingScreen;
  int opened = 0;
  cover.loadedOut.Subscribe([&] { ++opened; });
  // An error pop-up paused critically and a menu paused too: the new scene starts unpaused.
  Main::pauseManager->PauseGame(true);
  Main::pauseManager->PauseGame(false);

  main->EnterScene(Main::kGameScene);
  EXPECT_EQ(main->sceneToLoad, Main::kGameScene);
  EXPECT_TRUE(cover.GetObject().ActiveSelf());
  EXPECT_EQ(cover.PlayingAnimation(), LoadingScreen::kLoadInAnimation);
  // The cover animates although the time scale is 0. Neither the unpausing nor the scene load may
  // happen until it has closed, so the player sees neither.
  t.Step(5);
  EXPECT_EQ(Scale(), 0);  // still paused while the cover closes
  EXPECT_EQ(sceneBuilds[Main::kGameScene], 0);

  // By the time the new scene is built, both kinds of pause have been cleared, without matching
  // unpause calls.
  ASSERT_TRUE(t.StepUntil([&] { return sceneBuilds[Main::kGameScene] == 1; }, 120));
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(Main::pauseManager->criticalPauseCount, 0);
  EXPECT_EQ(SceneName(), Main::kGameScene);
  ASSERT_TRUE(t.StepUntil([&] { return opened == 1; }, 120));
  EXPECT_FALSE(cover.GetObject().ActiveSelf());
  EXPECT_EQ(sceneBuilds[Main::kGameScene], 1);
  // Another second of ticks shows that the cover's opening is not reported twice.
  t.Step(60);
  EXPECT_EQ(opened, 1);
}

TEST_F(MainTest, SecondEnterSceneBeforeTheCoverClosesWins) {
  Main* main = Launch();
  main->EnterScene(Main::kGameScene);
  t.Step(3);
  main->EnterScene(Main::kMainMenuScene);
  // The second call replaces the scene to load but must not subscribe again: with two listeners,
  // one closing of the cover would run the load twice.
  EXPECT_EQ(Main::loadingScreen->loadedIn.ListenerCount(), 1u);
  t.Step(240);
  EXPECT_EQ(sceneBuilds[Main::kGameScene], 0);
  EXPECT_EQ(sceneBuilds[Main::kMainMenuScene], 1);
  EXPECT_EQ(SceneName(), Main::kMainMenuScene);
  EXPECT_FALSE(Main::loadingScreen->GetObject().ActiveSelf());
}

TEST_F(MainTest, ClosingAnErrorReturnsToTheMenuUnlessTurnedOff) {
  Main* main = Launch();
  main->playfabErrorReloadsLevel = false;
  main->ErrorReloadsLevel();
  // Four seconds are ample for a cover to close and a scene to load, so a count of 0 means that no
  // change was begun.
  t.Step(240);
  EXPECT_EQ(sceneBuilds[Main::kMainMenuScene], 0);

  main->playfabErrorReloadsLevel = true;
  main->ErrorReloadsLevel();
  t.Step(240);
  EXPECT_EQ(sceneBuilds[Main::kMainMenuScene], 1);
}

TEST_F(MainTest, VolumesInDecibels) {
  struct Case {
    float volume, effects, music;
  };
  // Effects follow 20 * log10(volume): 0.5 gives -6.0206. Music lies a further 6 dB lower, at
  // -12.0206, but the floor of -80 holds for it too, so silence is not -86.
  const Case cases[] = {
      {1.0f, 0.0f, -6.0f},
      {0.0f, -80.0f, -80.0f},  // silence, never minus infinity
      {0.5f, -6.0206f, -12.0206f},
      {0.1f, -20.0f, -26.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Main::EffectVolumeDecibels(c.volume), c.effects, 1e-3) << c.volume;
    EXPECT_NEAR(Main::MusicVolumeDecibels(c.volume, 6.0f), c.music, 1e-3) << c.volume;
  }
}

TEST_F(MainTest, SavedVolumesReachTheMixerAtStartAndOnUpdate) {
  PlayerData stored;
  stored.musicVolume = 0.0f;
  stored.effectVolume = 1.0f;
  // The save has to be on disk before Launch, which reads it during start-up.
  ASSERT_TRUE(SaveSystem(dataDirectory).SavePlayerData(stored));
  Main* main = Launch();
  t.Step();  // Start applies them
  engine::AudioMixer& mixer = engine::AudioSystem::Of(t.GetEngine()).Mixer();
  EXPECT_EQ(mixer.GetFloat("musicVolume"), -80.0f);
  EXPECT_EQ(mixer.GetFloat("effectVolume"), 0.0f);
  main->playerData.musicVolume = 1.0f;
  main->UpdateVolume();
  // Full music volume comes out at -6 rather than 0, since UpdateVolume applies the music
  // reduction as well.
  EXPECT_EQ(mixer.GetFloat("musicVolume"), -6.0f);
}

TEST_F(MainTest, NewServerDayRefillsTriesAndEverySeenDaySaves) {
  Main* main = Launch();
  SaveSystem saves(dataDirectory);
  // A fresh save holds -1 as its stored day, so the first day seen counts as new and fills both
  // counters to 2.
  main->RefillTriesForServerDay(19797);
  EXPECT_EQ(main->playerData.dailyTries, 2);
  EXPECT_EQ(main->playerData.weeklyTries, 2);
  EXPECT_EQ(saves.LoadPlayerData().storedPlayfabDay, 19797);

  main->playerData.dailyTries = 1;  // a try spent, not yet saved
  // The same day again must not hand back the spent try, so the count stays at 1, in memory and on
  // disk.
  main->RefillTriesForServerDay(19797);
  EXPECT_EQ(main->playerData.dailyTries, 1);
  EXPECT_EQ(saves.LoadPlayerData().dailyTries, 1);  // saved although the day did not change

  main->RefillTriesForServerDay(19798);
  EXPECT_EQ(main->playerData.dailyTries, 2);
  // One line for each of the three calls; creating the save at start-up adds none.
  EXPECT_EQ(t.Log().Count("saving"), 3);
}

TEST_F(MainTest, GoingToTheBackgroundStampsAndSavesTheLocalTime) {
  Launch();
  clock->Advance(std::chrono::hours(6) + std::chrono::milliseconds(250));
  t.GetEngine().SetAppPaused(true);
  // Read back without a step in between: the save must be finished when SetAppPaused returns, as
  // an app in the background may get no further ticks.
  PlayerData saved = SaveSystem(dataDirectory).LoadPlayerData();
  DateTime expected = DateTime::FromCivil(2024, 3, 15, 18, 0, 0, DateTimeKind::Local);
  // A tick is 100 ns, so the 250 ms advanced above are 250 * 10,000 = 2,500,000 ticks on top of
  // 18:00. The fixture's zone is UTC, so local time reads the same.
  expected.ticks += 2'500'000;
  EXPECT_EQ(saved.appQuitTime, expected);
  t.GetEngine().SetAppPaused(false);
  EXPECT_EQ(t.Log().Count("saving"), 1);
}

TEST_F(MainTest, RunSummaryReportsEveryMemberOfTheRecord) {
  Main* main = Launch();
  main->playerData.currency = 75;
  nlohmann::json summary = t.GetEngine().System<engine::RunSummary>().Collect();
  ASSERT_TRUE(summary.contains("playerData"));
  EXPECT_EQ(summary["playerData"], main->playerData.ToJson());
  // The comparison above sets ToJson against itself and would miss a member dropped from it; the
  // fixed count catches that, and must change when the record gains or loses a member.
  EXPECT_EQ(summary["playerData"].size(), 23u);
  EXPECT_EQ(summary["playerData"]["currency"], 75);
  EXPECT_EQ(summary["playerData"]["storedPlayfabDay"], -1);
}

TEST_F(MainTest, StartUpReadsAnExistingSave) {
  PlayerData stored;
  stored.currency = 640;
  stored.musicVolume = 0.0f;
  ASSERT_TRUE(SaveSystem(dataDirectory).SavePlayerData(stored));
  Main* main = Launch();
  EXPECT_EQ(main->getPlayerData(), stored);
  // Resetting also writes the defaults to disk, so the old save cannot return at the next start.
  main->ResetPlayerData();
  EXPECT_EQ(SaveSystem(dataDirectory).LoadPlayerData(), PlayerData{});
}

}  // namespace
}  // namespace handhold
