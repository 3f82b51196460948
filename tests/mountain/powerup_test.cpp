// Powerups: each kind switches its effect on and off with its own timer; a second pickup of a
// running kind lengthens that timer; the debug keys give ten seconds of each.
#include <utility>

#include "engine/input/key.h"
#include "support/run_fixture.h"

namespace handhold {
namespace {

using PowerupTest = test::RunFixture;

// The climber flag each kind drives.
struct FlagCase {
  PowerupType type;
  // A member pointer, so one loop can read the flag a row names from the live climber as
  // pc->*c.flag.
  bool PlayerCharacter::*flag;
};
// ReduceObstacles and CoinRain have no row: their flags are on the spawner, not on the climber.
const FlagCase kClimberFlags[] = {
    {PowerupType::StaminaRegen, &PlayerCharacter::powerup_StaminaRegenActive},
    {PowerupType::HealthRegen, &PlayerCharacter::powerup_HealthRegenActive},
    {PowerupType::Invulnerability, &PlayerCharacter::powerup_InvulnerabiityActive},
    {PowerupType::FlingSpeedBoost, &PlayerCharacter::powerup_FlingSpeedBoostActive},
    {PowerupType::FlingCooldownReduce, &PlayerCharacter::powerup_FlingCooldownReductionActive},
};

TEST_F(PowerupTest, EachKindSwitchesItsClimberFlagForItsDuration) {
  Begin(GameMode::Infinite);
  for (const FlagCase& c : kClimberFlags) {
    SCOPED_TRACE(PowerupTypeName(c.type));
    gm->ActivatePowerup(c.type, 2);
    EXPECT_TRUE(pc->*c.flag);
    EXPECT_TRUE(t.Log().Contains(std::string("Powerup active, type: ") + PowerupTypeName(c.type)));
    // The two steps bracket the 2 s duration: at 1.9 s the flag must still be up, at 2.1 s it must
    // be down. The margin of 0.1 s leaves room for a few ticks of rounding.
    t.StepSeconds(1.9);
    EXPECT_TRUE(pc->*c.flag);
    t.StepSeconds(0.2);
    EXPECT_FALSE(pc->*c.flag);
    EXPECT_TRUE(
        t.Log().Contains(std::string("Powerup turning off, type: ") + PowerupTypeName(c.type)));
  }
}

TEST_F(PowerupTest, TheFlingRechargeTakesAThirdWhileTheCooldownPowerupRuns) {
  Begin(GameMode::Infinite);
  SimpleTimer& recharge = *pc->flingCooldownTimer;
  gm->ActivatePowerup(PowerupType::FlingCooldownReduce, 1);
  EXPECT_FLOAT_EQ(recharge.Duration, pc->flingCooldownDuration / 3);
  // Steps 0.1 s past the 1 s powerup, after which the recharge must be back at its full duration,
  // not left at a third.
  t.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(recharge.Duration, pc->flingCooldownDuration);
}

TEST_F(PowerupTest, ASecondPickupOfARunningKindLengthensTheSameTimer) {
  Begin(GameMode::Infinite);
  gm->ActivatePowerup(PowerupType::Invulnerability, 5);
  PowerupTimer& timer = Timer(PowerupType::Invulnerability);
  t.StepSeconds(3);
  gm->ActivatePowerup(PowerupType::Invulnerability, 5);
  // The run controller's object holds one timer per kind, so the count must still equal the number
  // of kinds after two pickups.
  EXPECT_EQ(gm->GetObject().GetComponents<PowerupTimer>().size(), kAllPowerupTypes.size())
      << "no second timer";
  EXPECT_EQ(gm->powerupTimers.at(PowerupType::Invulnerability).Get(), &timer);
  // Of the first 5 s, 3 have run, so 2 are left and the pickup adds 5. The tolerance is a little
  // over one tick of 1/60 s.
  EXPECT_NEAR(timer.GetTimeRemaining(), 7, 0.02) << "2 s left plus 5";

  int offs = 0;
  timer.PowerupTimerComplete.Subscribe([&](PowerupType) { ++offs; });
  // Runs to 0.1 s before the lengthened end. The first pickup alone would have ended after 2 of
  // these seconds.
  t.StepSeconds(6.9);
  EXPECT_TRUE(pc->powerup_InvulnerabiityActive);
  t.StepSeconds(0.2);
  EXPECT_FALSE(pc->powerup_InvulnerabiityActive);
  EXPECT_EQ(offs, 1);

  // Once it has run out, the next pickup starts afresh with its own duration.
  gm->ActivatePowerup(PowerupType::Invulnerability, 5);
  // No tick has run since the pickup, hence the tight tolerance.
  EXPECT_NEAR(timer.GetTimeRemaining(), 5, 1e-4);
}

TEST_F(PowerupTest, APowerupRunningAtTheEndOfARunResumesInTheNextOne) {
  Begin(GameMode::Infinite);
  gm->ActivatePowerup(PowerupType::HealthRegen, 10);
  t.StepSeconds(4);
  gm->GameOver(false);
  t.StepSeconds(30);  // paused: game time stands still
  Main::pauseManager->HardUnpauseGame(false);
  gm->StartNewGame();
  EXPECT_TRUE(pc->powerup_HealthRegenActive);
  // Of 10 s, 4 ran before the run ended. Had the 30 s of pause counted, the timer would have run
  // out.
  EXPECT_NEAR(Timer(PowerupType::HealthRegen).GetTimeRemaining(), 6, 0.02);
}

TEST_F(PowerupTest, DebugKeysGiveTenSecondsOfEachKindEvenBetweenRuns) {
  Begin(GameMode::Infinite);
  gm->GameOver(false);
  const std::pair<engine::Key, PowerupType> keys[] = {
      {engine::Key::F1, PowerupType::HealthRegen},
      {engine::Key::F2, PowerupType::StaminaRegen},
      {engine::Key::F3, PowerupType::Invulnerability},
      {engine::Key::F4, PowerupType::FlingSpeedBoost},
      {engine::Key::F5, PowerupType::FlingCooldownReduce},
      {engine::Key::F6, PowerupType::ReduceObstacles},
      {engine::Key::F7, PowerupType::CoinBoost},
      {engine::Key::F8, PowerupType::CoinRain},
  };
  for (const auto& [key, type] : keys) {
    SCOPED_TRACE(PowerupTypeName(type));
    // Checks that no earlier key in the list has already started this kind, which would hide a key
    // wired to the wrong one.
    EXPECT_FALSE(Timer(type).IsTimerActive());
    t.PressKey(key);
    t.Step(2);
    EXPECT_TRUE(Timer(type).IsTimerActive());
    EXPECT_EQ(Timer(type).Duration, 10);
  }
}

TEST(PowerupTypeName, NamesEveryMemberAndNumbersAnythingElse) {
  EXPECT_STREQ(PowerupTypeName(PowerupType::StaminaRegen).c_str(), "StaminaRegen");
  EXPECT_STREQ(PowerupTypeName(PowerupType::CoinRain).c_str(), "CoinRain");
  EXPECT_EQ(PowerupTypeName(static_cast<PowerupType>(12)), "12");
}

}  // namespace
}  // namespace handhold
