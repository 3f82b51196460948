// The challenge as the menus author it: the timed menu's challenge button climbs the server
// date's mountain and spends one try; offline its practice climb takes the seed and the summit
// from one date, the device's; the results screen reads the previous board as the mode menu reads
// the current one, and says so offline instead of loading for ever.
#include <gtest/gtest.h>

#include "challenge_fixture.h"
#include "engine/core/scene.h"
#include "engine/platform/civil_time.h"
#include "engine/ui/ui_button.h"
#include "mountain/game_manager.h"
#include "screens/challenge_results_screen.h"
#include "screens/climbing_game_mode_ui.h"

namespace handhold::test {
namespace {

// The helpers find widgets by object name below the shown menu, so the tests check what the player
// would read rather than the screen class's own fields.
class ChallengeMenus : public ChallengeFixture {
 protected:
  // The mode is set before the menu is asked for, so the menu and the screens opened from it see
  // the mode under test. EXPECT_NE is used because gtest's ASSERT macros cannot return from a
  // function that yields a value.
  engine::SceneObject& ShowMenu(GameMode mode, UiWidgetType type) {
    main->currentGameMode = mode;
    Manager()->ShowUI(type);
    Settle();
    engine::SceneObject* menu = Manager()->GetUIRef(type);
    EXPECT_NE(menu, nullptr);
    return *menu;
  }
  // Raises the button's event directly, without a pointer or hit test, so a hidden button would
  // answer too; tests that depend on visibility check Shown first. A failed ASSERT leaves only
  // this helper, not the calling test.
  void Click(engine::SceneObject& screen, const char* name) {
    engine::SceneObject* object = FindBelow(screen, name);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<engine::UiButton>()->onClick.Raise();
  }
  std::string Text(engine::SceneObject& screen, const char* name) {
    engine::SceneObject* object = FindBelow(screen, name);
    return object != nullptr ? object->GetComponent<engine::UiText>()->text : "<none>";
  }
  // Hidden and absent both read as false, so the names passed here must match the layout's for an
  // EXPECT_FALSE to mean anything.
  bool Shown(engine::SceneObject& screen, const char* name) {
    engine::SceneObject* object = FindBelow(screen, name);
    return object != nullptr && object->ActiveInHierarchy();
  }
};

TEST_F(ChallengeMenus, TheChallengeButtonClimbsTheServerDatesMountainForOneTry) {
  StartAt("2026-12-23T10:00:00Z");  // a Wednesday
  engine::SceneObject& menu = ShowMenu(GameMode::FixedHeight, UiWidgetType::ModeSelectTimed);
  EXPECT_EQ(Daily(), 2) << "the menu's own time request ran the day check";
  EXPECT_EQ(Text(menu, "Tries"), "2 TRIES LEFT TODAY");
  EXPECT_FALSE(Shown(menu, "PracticeButton")) << "online, only the challenge starts a timed run";
  Click(menu, "ChallengeButton");
  Settle(120);
  EXPECT_EQ(sceneBuilds[Main::kGameScene], 1);
  EXPECT_EQ(GameManager::mountainHeight, 360);
  // The same instant as StartAt, built separately, so the seed is tied to the server's date and
  // not to whatever the device's clock says.
  const DateTime serverTime = DateTime::FromCivil(2026, 12, 23, 10, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(Main::GetRandomiserBaseSeed(), Main::GetBaseSeedFromDate(serverTime));
  EXPECT_EQ(Daily(), 1);
  EXPECT_TRUE(main->coinBoostActive);
}

TEST_F(ChallengeMenus, OfflineThePracticeClimbTakesSeedAndSummitFromTheDevicesDate) {
  script->Fail("login", 503);
  // The device's date differs from the scripted server's on purpose: Sunday the 27th has a summit
  // of 450, Wednesday the 23rd one of 360, so a climb that took either value from the wrong date
  // would show.
  engine::CivilTime sunday;
  sunday.year = 2026;
  sunday.month = 12;
  sunday.day = 27;
  sunday.hour = 18;
  clock->Set(sunday.ToTimePoint());
  StartAt("2026-12-23T10:00:00Z");
  ASSERT_FALSE(Backend().isLoggedIn);
  engine::SceneObject& menu = ShowMenu(GameMode::FixedHeight, UiWidgetType::ModeSelectTimed);
  EXPECT_EQ(Text(menu, "Tries"), "NEEDS A CONNECTION");
  // Six hours to the device's midnight UTC, less the second the menu took to settle.
  EXPECT_EQ(Text(menu, "Countdown"), "05:59:59");
  ASSERT_TRUE(Shown(menu, "PracticeButton"));
  Click(menu, "PracticeButton");
  Settle(120);
  EXPECT_EQ(sceneBuilds[Main::kGameScene], 1);
  EXPECT_EQ(GameManager::mountainHeight, 450) << "Sunday's summit, not the zero date's Monday";
  EXPECT_EQ(Main::GetRandomiserBaseSeed(), Main::GetBaseSeedFromDate(main->UtcNow()));
  // Offline no server time arrives to refill the tries, so the count stays at the fresh save's 0.
  EXPECT_EQ(Daily(), 0) << "a practice climb spends nothing";
}

// One mode menu and what the results screen must show for it; both cases read the same scripted
// score of 1234.
struct ResultsCase {
  GameMode mode;
  UiWidgetType menu;
  const char *heading, *firstWord, *score;
};

class ResultsScreen : public ChallengeMenus, public ::testing::WithParamInterface<ResultsCase> {};

TEST_P(ResultsScreen, ShowsThePreviousBoardFromTheModeMenu) {
  const ResultsCase& c = GetParam();
  StartAt("2026-12-23T10:00:00Z");
  engine::SceneObject& menu = ShowMenu(c.mode, c.menu);
  Click(menu, "ResultsButton");
  Settle();
  engine::SceneObject* screen = Manager()->GetUIRef(UiWidgetType::ChallengeResults);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(Showing(UiWidgetType::ChallengeResults));
  // The scripted board answers position 9 of 200 with 1234.
  EXPECT_EQ(Text(*screen, "Heading"), c.heading);
  EXPECT_EQ(Text(*screen, "ScoreCaption"), c.firstWord);
  // Scores are kept in tenths, so 1234 reads as 123.4 with the mode's own unit.
  EXPECT_EQ(Text(*screen, "Score"), c.score);
  // The board counts positions from 0, so position 9 is rank 10, and 10 of 200 gives the top 5%.
  EXPECT_EQ(Text(*screen, "Rank"), "10");
  EXPECT_EQ(Text(*screen, "Percentile"), "Top 5%");
  EXPECT_FALSE(Shown(*screen, "LoadingPanel"));
  EXPECT_FALSE(Shown(*screen, "OfflinePanel"));

  Click(*screen, "BackButton");
  Settle();
  // Back returns to the menu that opened the screen, which differs between the two cases.
  EXPECT_TRUE(Showing(c.menu));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ResultsScreen,
    ::testing::Values(ResultsCase{GameMode::FixedHeight, UiWidgetType::ModeSelectTimed, "TIMED",
                                  "Time:", "123.4 s"},
                      ResultsCase{GameMode::Infinite, UiWidgetType::ModeSelectInfinite, "INFINITE",
                                  "Climbed:", "123.4 m"}));

TEST_F(ChallengeMenus, OfflineTheResultsScreenSaysSoInsteadOfLoading) {
  script->Fail("login", 503);
  StartAt("2026-12-23T10:00:00Z");
  engine::SceneObject& menu = ShowMenu(GameMode::FixedHeight, UiWidgetType::ModeSelectTimed);
  // Counted once the menu has settled, so requests made before the results screen opens are not
  // held against it.
  const int asked = script->Sent("function");
  Click(menu, "ResultsButton");
  Settle();
  engine::SceneObject* screen = Manager()->GetUIRef(UiWidgetType::ChallengeResults);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(Shown(*screen, "OfflinePanel"));
  EXPECT_FALSE(Shown(*screen, "LoadingPanel"));
  EXPECT_EQ(script->Sent("function"), asked);
}

}  // namespace
}  // namespace handhold::test
