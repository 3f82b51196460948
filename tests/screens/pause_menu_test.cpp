// The pause button and the pause menu in the game scene: a second press never stacks a second
// pause, resume waits for the menu to finish arriving, a run that has ended cannot be paused, and
// leaving asks first.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/main.h"
#include "core/pause_manager.h"
#include "e2e/game_scene_fixture.h"
#include "e2e/ui_press.h"
#include "engine/core/engine.h"
#include "screens/in_game_pause_menu_ui.h"
#include "screens/main_game_ui.h"
#include "ui/popup_widget.h"
#include "ui/ui_manager.h"

namespace handhold {
namespace {

class PauseMenuTest : public test::GameSceneFixture {
 protected:
  void SetUp() override {
    test::GameSceneFixture::SetUp();
    StartGame("Infinite");
    hud = t.GetEngine().FindComponent<MainGameUI>();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use `hud`
    // without checking it.
    ASSERT_NE(hud, nullptr);
    t.Step();
  }
  // True from the moment the menu is shown, even while it is still sliding in, so it does not tell
  // whether the menu accepts a resume yet.
  bool MenuUp() {
    const UiManager* ui = UiManager::instance.Get();
    if (ui == nullptr) return false;
    const auto showing = ui->ShowingWidgets();
    return std::find(showing.begin(), showing.end(), UiWidgetType::IngamePauseMenu) !=
           showing.end();
  }
  float TimeScale() { return t.GetEngine().GetTime().TimeScale(); }
  InGamePauseMenuUI* Menu() { return t.GetEngine().FindComponent<InGamePauseMenuUI>(); }

  MainGameUI* hud = nullptr;
};

TEST_F(PauseMenuTest, PressingPauseTwiceStillResumesWithOnePress) {
  hud->PauseButtonPresed();
  EXPECT_TRUE(MenuUp());
  // Time stops with the press itself, before the menu has arrived, so the slide cannot depend on
  // game time.
  EXPECT_EQ(TimeScale(), 0);
  hud->PauseButtonPresed();  // while the menu slides in
  t.Step(40);
  hud->PauseButtonPresed();  // while paused with the menu up
  // Pauses are counted. Had the three presses each added one, a single resume would leave two
  // behind and time would stay stopped.
  EXPECT_EQ(Main::pauseManager->pauseCount, 1);
  ASSERT_TRUE(test::PressControl(t, "RESUME"));
  t.Step(40);
  EXPECT_EQ(TimeScale(), 1) << "one resume undoes the one pause";
  EXPECT_FALSE(MenuUp());
  EXPECT_TRUE(gm->gameActive);
}

TEST_F(PauseMenuTest, ResumeWhileTheMenuIsStillArrivingIsIgnored) {
  hud->PauseButtonPresed();
  t.Step();
  ASSERT_NE(Menu(), nullptr);
  // Called one tick after the pause, with the menu still moving. The 40 ticks that follow show
  // that the early press is dropped and not carried out later, once the menu has arrived.
  Menu()->ResumeGameButton();
  t.Step(40);
  EXPECT_EQ(TimeScale(), 0) << "still paused";
  EXPECT_TRUE(MenuUp()) << "and the menu still up";
  Menu()->ResumeGameButton();
  t.Step(40);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(MenuUp());
}

TEST_F(PauseMenuTest, PauseDoesNothingOnceTheRunHasEnded) {
  pc->DoDamage(pc->maxHealth);
  ASSERT_FALSE(gm->gameActive);
  // Taken after the run has ended and used in place of zero, so a pause made by the ending itself
  // does not count against the button.
  const int pauses = Main::pauseManager->pauseCount;
  hud->PauseButtonPresed();
  EXPECT_EQ(Main::pauseManager->pauseCount, pauses);
  EXPECT_FALSE(MenuUp());
}

TEST_F(PauseMenuTest, LeavingAsksFirstAndGoesOnlyWhenConfirmed) {
  hud->PauseButtonPresed();
  t.Step(40);
  ASSERT_TRUE(test::PressControl(t, "LEAVE"));
  t.Step(40);
  const PopupWidget* popup = t.GetEngine().FindComponent<PopupWidget>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->headingText->text, "Leave Game?");
  EXPECT_TRUE(test::ShowsLabel(t, "Are you sure you want to stop climbing?"));
  ASSERT_TRUE(test::PressControl(t, "I'VE CHANGED MY MIND"));
  t.Step(40);
  EXPECT_TRUE(MenuUp()) << "still on the pause menu";
  EXPECT_EQ(TimeScale(), 0);

  // An engine reference turns false once its object is gone, which is how the test sees that the
  // old game scene was left; a raw pointer would not show it.
  const engine::Ref<GameManager> before = gm;
  ASSERT_TRUE(test::PressControl(t, "LEAVE"));
  t.Step(40);
  ASSERT_TRUE(test::PressControl(t, "YEP YEP"));
  // Leaves time for the whole change of scene before its results are checked.
  t.StepSeconds(4);
  EXPECT_FALSE(before) << "the game scene was left";
  EXPECT_EQ(TimeScale(), 1) << "the scene change lifts every pause";
}

}  // namespace
}  // namespace handhold
