// The hand-over-hand climbing step and the run's height and time.
#include "climber_fixture.h"
#include "core/simple_timer.h"
#include "engine/input/input.h"

namespace handhold::test {
namespace {

class Climbing : public ClimberFixture {};

// Hand heights are local to the climber's body. The rise is the step expected from them, and 0
// also tells the test to check that nothing changed.
struct StepCase {
  float left, right;
  float rise;  // 0: no step
  float leftAfter, rightAfter;
};

// A step needs both hands above 2. The body rises by the lower hand's height minus 2, and both
// hands drop by the same amount: hands at 3 and 5 give a rise of 1 and end at 2 and 4.
TEST_F(Climbing, BothHandsAboveTwoPullTheBodyUpUnderTheLowerHand) {
  const StepCase cases[] = {
      {3, 5, 1, 2, 4},  // the left hand is lower
      {5, 3, 1, 4, 2},  // the right hand is lower
      {4, 4, 2, 2, 2},  // level hands: the right one is taken, same result
      {2, 5, 0, 2, 5},  // one hand exactly at 2: no step
      {1.5f, 6, 0, 1.5f, 6},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "hands " << c.left << ", " << c.right);
    // Every case starts from the reset state, so the climbed height after one tick is that case's
    // rise alone. The hands are placed afterwards.
    pc->ResetPlayer();
    SetHandHeights(c.left, c.right);
    const float leftWorld = Left().GetTransform().Position().y;
    // A value unlike the base speed, so the checks can tell a step, which puts the base speed
    // back, from no step, which leaves it alone.
    pc->currentStaminaRestoreSpeed = 33.75f;
    t.Step();
    EXPECT_FLOAT_EQ(pc->climbedHeight, c.rise);
    EXPECT_FLOAT_EQ(Y(), pc->startPos.y + c.rise);
    EXPECT_FLOAT_EQ(Left().LocalHeight(), c.leftAfter);
    EXPECT_FLOAT_EQ(Right().LocalHeight(), c.rightAfter);
    if (c.rise > 0) {
      // The hands grip the same rock: they do not move in the world.
      EXPECT_FLOAT_EQ(Left().GetTransform().Position().y, leftWorld);
      EXPECT_FLOAT_EQ(pc->currentStaminaRestoreSpeed, pc->baseStaminaRestoreSpeed);
      EXPECT_FLOAT_EQ(pc->StaminaSpeedIncreaseChecker->GetTimeCounted(),
                      engine::Time::kTickSeconds);
    } else {
      EXPECT_FLOAT_EQ(pc->currentStaminaRestoreSpeed, 33.75f);
    }
  }
}

TEST_F(Climbing, NothingMovesOrCountsWhileTheRunIsOff) {
  // These hands are ready for a step of 1, so only the stopped run can hold it back.
  SetHandHeights(3, 5);
  gameManager->gameActive = false;
  pc->currentStamina = 50;
  t.Step(30);
  EXPECT_EQ(pc->climbedHeight, 0);
  EXPECT_EQ(pc->climbedDuration, 0);
  EXPECT_EQ(pc->currentStamina, 50);
  EXPECT_FLOAT_EQ(Left().LocalHeight(), 3);
  gameManager->gameActive = true;
  // Sixty ticks make one second. The step happens once: it leaves the left hand at exactly 2,
  // which is not enough for another.
  t.Step(60);
  EXPECT_NEAR(pc->climbedDuration, 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(pc->climbedHeight, 1);
}

TEST_F(Climbing, HeightAndTimeReadings) {
  // A height below the start reads as 0.
  pc->climbedHeight = -2.5f;
  EXPECT_EQ(pc->GetHeightClimbed(), 0);
  pc->climbedHeight = 12.5f;
  EXPECT_EQ(pc->GetHeightClimbed(), 12.5f);
  pc->heightToClimb = 100;
  EXPECT_EQ(pc->GetHeightRemaining(), 87.5f);

  pc->climbedDuration = 3;
  pc->ApplyTimePenalty(2);
  EXPECT_EQ(pc->GetTimeClimbed(), 5);
  // Five seconds less ten would be -5; the reading stops at 0.
  pc->ApplyTimePenalty(-10);
  EXPECT_EQ(pc->GetTimeClimbed(), 0);
}

TEST_F(Climbing, ReachingTheTopOfTheTimedClimbEndsTheRunAtExactlyTheSummit) {
  // This mode is what makes heightToClimb a summit. From 9.5 the step of 2 would lead to 11.5, but
  // the height is held at 10 and the run ends in the same tick.
  main->currentGameMode = GameMode::FixedHeight;
  pc->heightToClimb = 10;
  pc->climbedHeight = 9.5f;
  SetHandHeights(4, 5);  // a step of 2 overshoots the summit
  t.Step();
  EXPECT_EQ(pc->climbedHeight, 10);
  EXPECT_FALSE(gameManager->gameActive);
}

TEST_F(Climbing, TheEndlessClimbHasNoTop) {
  pc->heightToClimb = 10;
  pc->climbedHeight = 9.5f;
  SetHandHeights(4, 5);
  // The same numbers as in the timed climb, but here the full step counts, 9.5 + 2 = 11.5, and the
  // run goes on.
  t.Step();
  EXPECT_FLOAT_EQ(pc->climbedHeight, 11.5f);
  EXPECT_TRUE(gameManager->gameActive);
}

TEST_F(Climbing, HitGroundPutsTheClimberBackAtTheStart) {
  pc->GetTransform().SetPosition({0, 40, 0});
  pc->climbedHeight = 37;
  // The climber goes back to the start while the run itself stays on.
  pc->HitGround();
  EXPECT_EQ(Y(), pc->startPos.y);
  EXPECT_EQ(pc->climbedHeight, 0);
  EXPECT_TRUE(gameManager->gameActive);
}

TEST_F(Climbing, DebugArrowsMoveTheClimberAndStopAtTheStart) {
  PlayerCharacter::debugMoveUp = true;
  t.Step(30);
  // The flag is static, so left on it would keep pushing upwards here and in later tests.
  PlayerCharacter::debugMoveUp = false;
  EXPECT_NEAR(pc->climbedHeight, 20, 1e-3f);
  EXPECT_NEAR(Y(), pc->startPos.y + 20, 1e-3f);
  t.KeyDown(engine::Key::Down);
  // Half a second upwards gave 20 units. At that rate a full second down would be 40, twice the
  // way back, so the exact start position shows that the descent stops there.
  t.Step(60);
  EXPECT_EQ(pc->climbedHeight, 0);
  EXPECT_EQ(Y(), pc->startPos.y);
}

TEST_F(Climbing, ResetPlayerRestoresTheStartButKeepsPowerupsAndTheCooldown) {
  pc->currentHealth = 10;
  pc->currentStamina = 3;
  pc->climbedHeight = 30;
  pc->climbedDuration = 12;
  pc->powerup_InvulnerabiityActive = true;
  // A fling that has been stopped leaves its cooldown running, and that timer must still be active
  // after the reset even though flingReady is true again.
  pc->Fling();
  pc->StopFling();
  pc->Slip();
  pc->DodgeRight();
  // No health fraction is negative, so the 1.0 checked later must have been reported by the reset.
  float reported = -1;
  pc->healthChanged.Subscribe([&](float f) { reported = f; });

  pc->ResetPlayer();
  EXPECT_EQ(pc->currentHealth, pc->maxHealth);
  EXPECT_EQ(pc->currentStamina, pc->maxStamina);
  EXPECT_EQ(reported, 1.0f);
  EXPECT_EQ(pc->climbedHeight, 0);
  EXPECT_EQ(pc->climbedDuration, 0);
  EXPECT_FALSE(pc->slipping);
  EXPECT_FALSE(pc->currentlyDodging);
  EXPECT_FALSE(pc->dodgeMovement);
  EXPECT_TRUE(pc->flingReady);
  EXPECT_TRUE(Left().clasping);
  EXPECT_TRUE(Right().clasping);
  EXPECT_TRUE(pc->powerup_InvulnerabiityActive);
  EXPECT_TRUE(pc->flingCooldownTimer->IsTimerActive());
}

TEST_F(Climbing, ResetPlayerCancelsThePendingEndOfASlip) {
  // This slip would end at 0.5 s. The reset comes at 0.25 s and the second slip runs from there to
  // 1.25 s, so the check at 0.75 s lies after the old end and before the new one.
  pc->Slip(0.5f);
  t.StepSeconds(0.25);
  pc->ResetPlayer();
  pc->Slip(1.0f);
  // The first slip's end, due now, must not cut the second one short.
  t.StepSeconds(0.5);
  EXPECT_TRUE(pc->slipping);
  t.StepSeconds(0.5);
  EXPECT_FALSE(pc->slipping);
}

}  // namespace
}  // namespace handhold::test
