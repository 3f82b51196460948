// The HUD in the game scene as the game builds it: the bars and readouts against the climber's
// state, the powerup pop-up and badges, the fling bar's flashes, and the badges across retries.
#include "screens/main_game_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main.h"
#include "core/pause_manager.h"
#include "e2e/game_scene_fixture.h"
#include "engine/core/engine.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "mountain/powerup_timer.h"
#include "screens/hud_text.h"
#include "screens/powerup_hud_style.h"
#include "screens/powerup_timer_widget.h"
#include "ui/gradual_slider.h"

namespace handhold {
namespace {

class MainGameUITest : public test::GameSceneFixture {
 protected:
  // The assertion on `hud` leaves this helper only, not the test that called it, so callers wrap
  // the call in ASSERT_NO_FATAL_FAILURE; without that a test would go on with a null `hud`. The
  // closing step gives the HUD a tick before anything is read from it.
  void Start(const std::string& mode, float summit = 100) {
    StartGame(mode, summit);
    hud = t.GetEngine().FindComponent<MainGameUI>();
    ASSERT_NE(hud, nullptr);
    t.Step();
  }
  std::string Text(const engine::Ref<engine::UiText>& ref) { return ref ? ref->text : "<none>"; }
  // A missing bar or slider reads -1, outside the 0 to 1 the tests expect, so it shows up as a
  // failed comparison and not as a crash.
  float Bar(const engine::Ref<GradualSlider>& bar) {
    return bar && bar->slider ? bar->slider->Value() : -1;
  }
  // Looked up afresh on every call, because badges come and go with their powerups; don't keep the
  // pointers across steps that may end one.
  std::vector<PowerupTimerWidget*> Badges() {
    return t.GetEngine().FindComponents<PowerupTimerWidget>();
  }

  MainGameUI* hud = nullptr;
};

TEST(HudText, NumbersReadAsThePlayerExpects) {
  struct Case {
    std::string got, want;
  };
  // Values round to one decimal (12.46 gives 12.5) and thousands are grouped. Negative heights and
  // distances read zero, times stay in seconds however long (3725 is not split into minutes), and
  // speed carries no unit.
  const Case cases[] = {
      {HudHeightText(1234.56f), "1,234.6 m"}, {HudHeightText(0), "0.0 m"},
      {HudHeightText(-2.5f), "0.0 m"},        {HudRemainingText(12.46f), "12.5 m"},
      {HudRemainingText(-3.25f), "0.0 m"},    {HudTimeText(45.62f), "45.6 s"},
      {HudTimeText(3725.0f), "3,725.0 s"},    {HudSpeedText(1234.51f), "1,234.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(MainGameUITest, BarsAndReadoutsFollowTheClimberOnATimedClimb) {
  ASSERT_NO_FATAL_FAILURE(Start("FixedHeight", 5000));
  struct Case {
    float climbed, stamina, seconds;
    const char *height, *remaining, *time;
  };
  // Remaining is the summit of 5000 less the climbed height: 5000 - 1234.56 = 3765.44, shown as
  // 3,765.4 m. In the last row the height label stops at zero while the remaining distance still
  // uses the real -3, giving 5,003.0 m.
  const Case cases[] = {
      {0, 1, 0, "0.0 m", "5,000.0 m", "0.0 s"},
      {12.46f, 0.5f, 30.04f, "12.5 m", "4,987.5 m", "30.0 s"},
      {1234.56f, 0.25f, 61.26f, "1,234.6 m", "3,765.4 m", "61.3 s"},
      {-3, 0, 5, "0.0 m", "5,003.0 m", "5.0 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    pc->climbedHeight = c.climbed;
    // The row holds a fraction of full stamina, so it is scaled by the climber's maximum and the
    // table does not depend on that number.
    pc->currentStamina = c.stamina * pc->maxStamina;
    pc->climbedDuration = c.seconds;
    t.Step();
    // The climber's own clock ran on by one tick.
    EXPECT_EQ(Text(hud->heightClimbedText), c.height);
    EXPECT_EQ(Text(hud->heightRemainingText), c.remaining);
    // Compared with the clock as it stands after the tick, not with the row's text: 30.04 s plus
    // 1/60 s is about 30.06 s, which reads 30.1 s and not 30.0 s. The row's own text is checked on
    // the formatter alone.
    EXPECT_EQ(Text(hud->timeClimbedText), HudTimeText(pc->climbedDuration));
    EXPECT_EQ(HudTimeText(c.seconds), c.time);
    // Measured against the climber's value after the tick, so stamina that changes during the tick
    // does not upset the check.
    EXPECT_NEAR(Bar(hud->staminaBar), pc->GetStaminaPercentage(), 1e-4);
  }
  EXPECT_TRUE(hud->TopUiFixedHeight->ActiveSelf());
  EXPECT_FALSE(hud->TopUiInfinite->ActiveSelf());
  EXPECT_FALSE(hud->TopUiTutorial->ActiveSelf());
}

TEST_F(MainGameUITest, TheEndlessClimbShowsOnlyTheHeight) {
  ASSERT_NO_FATAL_FAILURE(Start("Infinite"));
  pc->climbedHeight = 40;
  t.Step();
  EXPECT_EQ(Text(hud->heightClimbedText), "40.0 m");
  EXPECT_EQ(Text(hud->heightRemainingText), "0.0 m") << "left as authored";
  EXPECT_EQ(Text(hud->timeClimbedText), "0.0 s") << "left as authored";
  EXPECT_TRUE(hud->TopUiInfinite->ActiveSelf());
  EXPECT_FALSE(hud->TopUiFixedHeight->ActiveSelf());
}

TEST_F(MainGameUITest, HealthMovesGraduallyAndTheFlingBarReadsReadyAtTheStart) {
  ASSERT_NO_FATAL_FAILURE(Start("Infinite"));
  EXPECT_FLOAT_EQ(Bar(hud->healthBar), 1);
  EXPECT_FLOAT_EQ(hud->flingRechargeBar->Value(), 1) << "a ready fling reads full";
  pc->DoDamage(pc->maxHealth / 2);
  t.Step();
  // One tick after losing half the health the bar must have left 1 but not yet reached 0.5. A bar
  // that jumped straight to the new value would fail the strict lower bound.
  const float early = Bar(hud->healthBar);
  EXPECT_GT(early, 0.5f);
  EXPECT_LT(early, 1);
  t.StepSeconds(1);
  EXPECT_NEAR(Bar(hud->healthBar), pc->GetHealthPercentage(), 1e-3);
  EXPECT_NEAR(pc->GetHealthPercentage(), 0.5f, 1e-4);
}

TEST_F(MainGameUITest, AFlingReadyDuringTheRedFlashRestoresTheBarColourAtOnce) {
  ASSERT_NO_FATAL_FAILURE(Start("Infinite"));
  hud->FlingNotReady();
  t.Step(3);
  // This has to be fatal: if the flash had not changed the colour, the check after FlingReady
  // would pass without proving anything.
  ASSERT_NE(hud->flingCooldownBar->color, hud->flingBarColour) << "the flash runs";
  hud->FlingReady();
  // No step lies between the call and this check, so the colour has to be restored inside
  // FlingReady itself.
  EXPECT_EQ(hud->flingCooldownBar->color, hud->flingBarColour);
  EXPECT_FLOAT_EQ(hud->flingRechargeBar->Value(), 1);
  // Half a second more, so that a flash still running would have time to write its colour over the
  // restored one.
  t.Step(30);
  EXPECT_EQ(hud->flingCooldownBar->color, hud->flingBarColour);
}

TEST_F(MainGameUITest, EachPowerupPopsUpInItsTextAndColourWithItsBadge) {
  ASSERT_NO_FATAL_FAILURE(Start("Infinite"));
  for (PowerupType type : kAllPowerupTypes) {
    SCOPED_TRACE(PowerupTypeName(type));
    const PowerupHudStyle style = PowerupHudStyleOf(type);
    // Earlier kinds are still running when the next one starts, as each gets 30 s and the loop
    // spends one tick per kind. The single pop-up must therefore take over the newest kind's text
    // and colour.
    gm->ActivatePowerup(type, 30);
    t.Step();
    EXPECT_TRUE(hud->powerupPopup->GetObject().ActiveSelf());
    EXPECT_EQ(Text(hud->powerupPopupText), style.popupText);
    EXPECT_EQ(hud->powerupPopupImage->color, HudColour(style.popupColour));
    // The badge is picked by type, so the order of the list does not matter. Without this flag a
    // missing badge would go unnoticed, since the colour checks inside the loop would simply not
    // run.
    bool found = false;
    for (PowerupTimerWidget* badge : Badges()) {
      if (badge->Type() != type) continue;
      found = true;
      EXPECT_EQ(badge->timerImage->color, HudColour(style.badgeFill));
      EXPECT_EQ(badge->outlineImage->color, HudColour(style.badgeOutline));
      EXPECT_EQ(badge->text->color, HudColour(style.badgeOutline));
      EXPECT_EQ(badge->text->text, style.badgeLetter);
    }
    EXPECT_TRUE(found);
  }
  EXPECT_EQ(hud->BadgeCount(), 8);
  // A second pickup of a running kind: the pop-up again, no second badge.
  gm->ActivatePowerup(PowerupType::StaminaRegen, 5);
  t.Step();
  EXPECT_EQ(Text(hud->powerupPopupText), "STAMINA REGEN");
  EXPECT_EQ(hud->BadgeCount(), 8);
  // The pop-up goes after its 0.9 s.
  t.StepSeconds(1);
  EXPECT_FALSE(hud->powerupPopup->GetObject().ActiveSelf());
}

TEST_F(MainGameUITest, ABadgeEmptiesWithItsTimerAndGoesWhenItEnds) {
  ASSERT_NO_FATAL_FAILURE(Start("Infinite"));
  gm->ActivatePowerup(PowerupType::CoinBoost, 2);
  t.Step();
  ASSERT_EQ(Badges().size(), 1u);
  t.StepSeconds(1);
  // One of the two seconds has gone, so half the fill is left. The tolerance of 0.03 covers the
  // extra tick before it, which is worth about 0.008 of the fill.
  EXPECT_NEAR(Badges()[0]->timerImage->fillAmount, 0.5f, 0.03f);
  // This brings the total to about 2.5 s, past the 2 s timer with time to spare for the badge to
  // finish leaving.
  t.StepSeconds(1.5);
  EXPECT_EQ(hud->BadgeCount(), 0);
  EXPECT_TRUE(Badges().empty());
}

TEST_F(MainGameUITest, BadgesOfEndedPowerupsDoNotPileUpAcrossRetries) {
  ASSERT_NO_FATAL_FAILURE(Start("Infinite"));
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    gm->ActivatePowerup(PowerupType::HealthRegen, 1);
    gm->ActivatePowerup(PowerupType::CoinBoost, 60);
    t.Step();
    // From the second run on the long powerup is already running when it is activated again; that
    // must reuse its badge, so the count is 2 in every run and does not grow.
    EXPECT_EQ(hud->BadgeCount(), 2) << "one per running powerup";
    // The short one ends on the last tick before the run does, so its badge is still shrinking
    // when the end of the run pauses the game.
    t.StepSeconds(1);
    pc->DoDamage(pc->maxHealth);
    // Waits past the game-over delay so that the pause from the end of the run is in place before
    // the next line lifts it. The new run then starts with time moving.
    t.StepSeconds(GameManager::kGameOverDelaySeconds + 0.6);
    Main::pauseManager->HardUnpauseGame(false);
    gm->StartNewGame();
    t.Step();
    // The loop only caps the count; the checks after it settle that exactly one badge remains and
    // whose it is.
    EXPECT_LE(hud->BadgeCount(), 1) << "only the powerup still running keeps its badge";
  }
  // What stays is the long one, still counting down.
  const std::vector<PowerupTimerWidget*> left = Badges();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]->Type(), PowerupType::CoinBoost);
  EXPECT_TRUE(left[0]->timerActive);
}

TEST_F(MainGameUITest, EndOfRunPopupsPlayForDeathAndSummit) {
  ASSERT_NO_FATAL_FAILURE(Start("Infinite"));
  EXPECT_FALSE(hud->deathPopup->GetObject().ActiveSelf());
  pc->DoDamage(pc->maxHealth);
  t.Step();
  EXPECT_TRUE(hud->deathPopup->GetObject().ActiveSelf());
  EXPECT_FALSE(hud->mountainClimbedPopup->GetObject().ActiveSelf());
  t.Step(10);
  EXPECT_GT(hud->deathPopup->GetTransform().LocalScale().x, 0.5f) << "grows on real time";
}

TEST_F(MainGameUITest, PopupsKeepTheirAnimationUnderTheWindowFitAndLeaveNoTraceInTheRetry) {
  ASSERT_NO_FATAL_FAILURE(Start("Infinite"));
  // Called directly, so the pop-up is tested without a powerup or a badge behind it.
  hud->ShowPowerupPopup(PowerupType::CoinBoost);
  t.Step(3);
  // Three ticks are a quarter of the way through the grow. A scale of 0 would mean the animation
  // never started, and a scale of 1 that something had overwritten it.
  const float growing = hud->powerupPopup->GetTransform().LocalScale().x;
  EXPECT_GT(growing, 0.0f);
  EXPECT_LT(growing, 0.95f) << "a twentieth of a second into its 0.2 s grow";

  pc->DoDamage(pc->maxHealth);
  t.StepSeconds(GameManager::kGameOverDelaySeconds + 0.6);
  Main::pauseManager->HardUnpauseGame(false);
  gm->StartNewGame();
  t.Step(30);
  const engine::SceneObject& death = hud->deathPopup->GetObject();
  // Either state counts as gone: the object is inactive, or it is still active but scaled to
  // nothing.
  EXPECT_TRUE(!death.ActiveInHierarchy() || hud->deathPopup->GetTransform().LocalScale().x == 0)
      << "the last run's death pop-up shows over the new run";
}

}  // namespace
}  // namespace handhold
