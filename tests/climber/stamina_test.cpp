// What grabs and hand movements cost, how stamina recovers, and running out.
#include "climber_fixture.h"
#include "core/simple_timer.h"

namespace handhold::test {
namespace {

class Stamina : public ClimberFixture {};

TEST_F(Stamina, GrabsAndMovesCostMoreInTheWind) {
  struct Case {
    bool wind;
    float move;  // finger movement in world units (negative: down, lifting the hand)
    float grabCost, moveCost;
  };
  const Case cases[] = {
      {false, -0.5f, 5, 0.5f},
      {true, -0.5f, 10, 2.0f},
      {false, 0.75f, 5, 0.75f},  // moving the finger up lowers the hand, same price
      {true, 1.0f, 10, 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "wind " << c.wind << ", move " << c.move);
    pc->ResetPlayer();
    SetHandHeights(2, 2);
    gameManager->windBlowing = c.wind;
    pc->BeginMovingHand(HandEnum::Left);
    EXPECT_FALSE(Left().clasping);
    EXPECT_FLOAT_EQ(pc->currentStamina, 100 - c.grabCost);
    pc->MoveHand(HandEnum::Left, {0.3f, c.move});
    EXPECT_FLOAT_EQ(pc->currentStamina, 100 - c.grabCost - c.moveCost);
    EXPECT_FLOAT_EQ(Left().LocalHeight(), 2 - c.move);
    EXPECT_FLOAT_EQ(Left().GetTransform().LocalPosition().x, ClimberLayout::kHandX);
  }
}

TEST_F(Stamina, AMoveThatHitsTheEdgeOfTheBandIsFree) {
  SetHandHeights(5.5f, 2);
  pc->BeginMovingHand(HandEnum::Left);
  pc->MoveHand(HandEnum::Left, {0, -1});
  EXPECT_FLOAT_EQ(Left().LocalHeight(), 6);
  EXPECT_FLOAT_EQ(pc->currentStamina, 95);
  pc->MoveHand(HandEnum::Right, {0, 3});
  EXPECT_FLOAT_EQ(Right().LocalHeight(), 0);
  EXPECT_FLOAT_EQ(pc->currentStamina, 95);
}

TEST_F(Stamina, RunningOutSlipsForThreeTenthsAndTheNextFrameClampsToZero) {
  pc->currentStamina = 4;
  pc->BeginMovingHand(HandEnum::Right);
  EXPECT_FLOAT_EQ(pc->currentStamina, -1);
  EXPECT_TRUE(pc->slipping);
  EXPECT_TRUE(t.Log().Contains("SLIP!"));
  EXPECT_FALSE(Left().clasping);
  t.Step();
  EXPECT_GE(pc->currentStamina, 0);
  EXPECT_LT(pc->currentStamina, 1);
  t.StepSeconds(0.25);
  EXPECT_TRUE(pc->slipping);
  t.StepSeconds(0.1);
  EXPECT_FALSE(pc->slipping);
  EXPECT_TRUE(Left().clasping);
  EXPECT_TRUE(Right().clasping);
}

TEST_F(Stamina, AMoveThatLeavesATenthOrLessSlips) {
  struct Case {
    float stamina;
    float move;
    bool slips;
  };
  // 0.2f - 0.1f is exactly 0.1f: the boundary itself slips.
  for (Case c : {Case{0.55f, -0.5f, true}, Case{0.2f, -0.1f, true}, Case{0.3f, -0.1f, false}}) {
    pc->ResetPlayer();
    SetHandHeights(2, 2);
    pc->currentStamina = c.stamina;
    pc->MoveHand(HandEnum::Left, {0, c.move});
    EXPECT_EQ(pc->slipping, c.slips) << c.stamina << " moved " << c.move;
  }
}

TEST_F(Stamina, RestingRaisesTheRecoveryRateByHalfEveryHalfSecond) {
  SetHandHeights(3, 3);
  t.Step();  // a climbing step restarts the count
  ASSERT_FLOAT_EQ(pc->climbedHeight, 1);
  const float rates[] = {15, 22.5f, 33.75f};
  for (float rate : rates) {
    t.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(pc->currentStaminaRestoreSpeed, rate);
  }
  // A step brings it back to the base rate.
  SetHandHeights(2.5f, 3);
  t.Step();
  EXPECT_FLOAT_EQ(pc->currentStaminaRestoreSpeed, 10);
}

TEST_F(Stamina, ALongRestCapsTheRateAndAPausedFrameKeepsStaminaANumber) {
  // Two minutes of rest once took the rate past the largest float; a frame of zero length then
  // made stamina not a number for the rest of the run, and no payment could make it slip again.
  t.StepSeconds(120);
  EXPECT_FLOAT_EQ(pc->currentStaminaRestoreSpeed, pc->maxStaminaRestoreSpeed);
  pc->powerup_StaminaRegenActive = true;
  t.GetEngine().GetTime().SetTimeScale(0);
  t.Step();
  EXPECT_FLOAT_EQ(pc->currentStamina, pc->maxStamina);
  t.GetEngine().GetTime().SetTimeScale(1);
  pc->currentStamina = 4;
  pc->BeginMovingHand(HandEnum::Left);
  EXPECT_TRUE(pc->slipping);
}

TEST_F(Stamina, RecoveryPerSecondWithAndWithoutThePowerup) {
  struct Case {
    bool powerup;
    float expected;  // after 0.25 s at the base rate
  };
  for (const Case& c : {Case{false, 2.5f}, Case{true, 37.5f}}) {
    SCOPED_TRACE(c.powerup);
    pc->StaminaSpeedIncreaseChecker->ResetTimer();
    pc->currentStaminaRestoreSpeed = pc->baseStaminaRestoreSpeed;
    pc->powerup_StaminaRegenActive = c.powerup;
    pc->currentStamina = 0;
    t.StepSeconds(0.25);
    EXPECT_NEAR(pc->currentStamina, c.expected, 1e-3f);
  }
  pc->currentStamina = 99;
  t.StepSeconds(0.25);
  EXPECT_EQ(pc->currentStamina, pc->maxStamina);
}

TEST_F(Stamina, FlingingStopsRecoveryAndHoldsTheRateAtBase) {
  pc->currentStamina = 50;
  pc->currentStaminaRestoreSpeed = 22.5f;
  pc->Fling();
  t.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(pc->currentStamina, 50);
  EXPECT_FLOAT_EQ(pc->currentStaminaRestoreSpeed, 10);
}

TEST_F(Stamina, HerbsRestoreAFractionOfTheMaximum) {
  pc->currentStamina = 30;
  pc->RestoreStamina(0.25f);
  EXPECT_FLOAT_EQ(pc->currentStamina, 55);
  pc->RestoreStamina(1);
  EXPECT_FLOAT_EQ(pc->currentStamina, 100);
}

TEST_F(Stamina, SlippingHandsNeitherGrabNorMoveNorPay) {
  pc->Slip();
  const float before = pc->currentStamina;
  pc->BeginMovingHand(HandEnum::Left);
  pc->MoveHand(HandEnum::Left, {0, -1});
  pc->StopMovingHand(HandEnum::Left);
  EXPECT_EQ(pc->currentStamina, before);
  EXPECT_FALSE(Left().clasping);
  EXPECT_FLOAT_EQ(Left().LocalHeight(), ClimberLayout::kHandStartHeight);
}

TEST_F(Stamina, AnUnknownHandIsIgnored) {
  pc->MoveHand(static_cast<HandEnum>(7), {0, -1});
  EXPECT_EQ(pc->currentStamina, 100);
}

}  // namespace
}  // namespace handhold::test
