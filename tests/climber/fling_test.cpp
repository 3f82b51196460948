// The fling's speed curves, its end, and the recharge with and without the two powerups.
#include <algorithm>

#include "climber/body.h"
#include "climber_fixture.h"
#include "core/simple_timer.h"
#include "engine/physics/collider.h"

namespace handhold::test {
namespace {

// Drives the climber's fling through simulated ticks at 60 per second and checks what it leaves
// behind. Fling opens both hands and sets off the speed curve; StopFling, a landing or the second
// hand clasping ends it, and the recharge runs from that end. A fling is refused until the
// recharge is done, so tests that fling repeatedly set flingReady by hand to skip the wait.
// Powerup and game mode flags are set before the call that depends on them.
class Fling : public ClimberFixture {
 protected:
  // Steps until the fling ends or `seconds` pass; returns the speeds seen, one per tick.
  std::vector<float> Speeds(double seconds) {
    std::vector<float> speeds;
    // Adding 0.5 rounds to the nearest tick, so a product just under a whole number does not lose
    // one; 3.0 seconds gives 180 readings.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      t.Step();
      speeds.push_back(pc->currentFlingSpeed);
    }
    return speeds;
  }
};

TEST_F(Fling, SpeedCurvesPeakThenFallToTheFallSpeed) {
  struct Case {
    bool boost;
    int peakTick;  // ticks after the fling began
    float peak;
    int endTick;
  };
  // In seconds, the plain curve peaks at 0.5 and bottoms out at 2.5; the boosted one peaks at 0.4
  // and bottoms out at 1.9.
  for (const Case& c : {Case{false, 30, 40, 150}, Case{true, 24, 80, 114}}) {
    SCOPED_TRACE(c.boost);
    pc->ResetPlayer();
    pc->flingReady = true;
    pc->powerup_FlingSpeedBoostActive = c.boost;
    pc->GetTransform().SetPosition({0, 500, 0});  // far from the ground, so the fling runs on
    // Height and position are set as a pair, because climbedHeight is measured from the start
    // position; 500 and 497 leave 3 for the start.
    pc->climbedHeight = 497;
    pc->Fling();
    EXPECT_TRUE(pc->currentlyFlinging);
    EXPECT_FALSE(pc->flingReady);
    EXPECT_FALSE(Left().clasping);
    EXPECT_FALSE(Right().clasping);
    const std::vector<float> speeds = Speeds(3.0);
    const auto peak = std::max_element(speeds.begin(), speeds.end());
    EXPECT_NEAR(*peak, c.peak, 1e-4f);
    // Index 0 holds tick 1, hence the added 1: a peak at index 29 is tick 30. max_element returns
    // the first of equal values.
    EXPECT_EQ(peak - speeds.begin() + 1, c.peakTick);
    // This is the tick before endTick, index 148 for tick 149 in the plain case. Together with the
    // next check it pins the end of the curve to a single tick.
    EXPECT_GT(speeds[static_cast<size_t>(c.endTick - 2)], -49.999f);
    EXPECT_NEAR(speeds[static_cast<size_t>(c.endTick - 1)], -50, 1e-4f);
    EXPECT_EQ(speeds.back(), -50);  // and it holds the fall speed
    pc->StopFling();
  }
}

TEST_F(Fling, WithNoInputTheClimberFallsBackToTheStart) {
  pc->Fling();
  t.StepSeconds(0.5);
  EXPECT_NEAR(pc->currentFlingSpeed, 40, 1e-4f);
  // 40 * 0.5 * 2/3 under the out-quadratic rise, less a tick: the climber moves at the speed the
  // curve had at the end of the last tick.
  EXPECT_NEAR(pc->climbedHeight, 13.0f, 0.05f);
  EXPECT_NEAR(Y() - pc->startPos.y, pc->climbedHeight, 1e-3f);
  ASSERT_TRUE(t.StepUntil([&] { return !pc->currentlyFlinging; }, 200));
  // The comparisons are exact because landing puts the climber right on the start height, not
  // merely close to it.
  EXPECT_EQ(pc->climbedHeight, 0);
  EXPECT_EQ(Y(), pc->startPos.y);
  EXPECT_TRUE(t.Log().Contains("stop fling"));
  EXPECT_TRUE(Left().clasping);
  EXPECT_TRUE(pc->flingCooldownTimer->IsTimerActive());
}

TEST_F(Fling, TheFlingEndsWhenBothHandsHaveClasped) {
  pc->Fling();
  t.StepSeconds(0.2);
  // One clasped hand is not enough to end the fling; the second call ends it at once, without a
  // tick in between.
  pc->StopMovingHand(HandEnum::Left);
  EXPECT_TRUE(pc->currentlyFlinging);
  pc->StopMovingHand(HandEnum::Right);
  EXPECT_FALSE(pc->currentlyFlinging);
  const float y = Y();
  t.StepSeconds(0.2);
  EXPECT_EQ(Y(), y);
}

// At 30 units per second a hand moves 0.5 per tick, so the way from 5 to 3 takes about four ticks.
// The hand stops about one unit above the lower one, and the tolerances allow for one step of 0.5:
// the last check accepts 2.5 but not 2.
TEST_F(Fling, TheHigherHandIsDrawnDownTowardsTheOther) {
  SetHandHeights(2, 5);
  pc->Fling();
  t.StepSeconds(0.5);  // 30 units per second
  EXPECT_FLOAT_EQ(Left().LocalHeight(), 2);
  EXPECT_NEAR(Right().LocalHeight(), 3, 0.5f + 1e-3f);
  t.StepSeconds(0.5);
  EXPECT_LE(Right().LocalHeight(), 3);
  EXPECT_GT(Right().LocalHeight(), 2.4f);
}

// The value is 0 just after a fling and 1 when ready. Here no cooldown has started, so 1 cannot
// come from elapsed time.
TEST_F(Fling, AReadyFlingReadsFullAlsoBeforeAnyCooldownHasRun) {
  ASSERT_TRUE(pc->flingReady);
  EXPECT_FLOAT_EQ(pc->GetFlingCooldownValue(), 1);
  pc->ResetPlayer();
  EXPECT_FLOAT_EQ(pc->GetFlingCooldownValue(), 1);
}

TEST_F(Fling, RechargeTakesTheCooldownFromTheEndOfTheFling) {
  struct Case {
    bool reduced;
    double seconds;
  };
  for (const Case& c : {Case{false, 5.0}, Case{true, 5.0 / 3}}) {
    SCOPED_TRACE(c.reduced);
    pc->powerup_FlingCooldownReductionActive = c.reduced;
    // The flag alone is not relied on to change the duration; this call follows it in both cases,
    // so the second case recharges in 5/3 seconds.
    pc->FlingCooldownReductionPowerupEffect();
    int recharged = 0, notReady = 0;
    pc->FlingHasRecharged.Subscribe([&] { ++recharged; });
    pc->FlingNotReady.Subscribe([&] { ++notReady; });
    pc->flingReady = true;
    pc->Fling();
    t.StepSeconds(0.5);  // the fling's own time does not count
    pc->StopFling();
    EXPECT_FLOAT_EQ(pc->GetFlingCooldownValue(), 0);
    t.StepSeconds(c.seconds / 2);
    EXPECT_NEAR(pc->GetFlingCooldownValue(), 0.5f, 0.02f);

    const float y = Y();
    // Halfway through the recharge the attempt is refused: FlingNotReady fires once, and neither
    // the hands nor the height change.
    pc->Fling();
    EXPECT_EQ(notReady, 1);
    EXPECT_FALSE(pc->currentlyFlinging);
    EXPECT_TRUE(Left().clasping);
    EXPECT_EQ(Y(), y);

    // The two steps bracket the end of the recharge: for 5 seconds, not ready at 4.95 and ready at
    // 5.05.
    t.StepSeconds(c.seconds / 2 - 0.05);
    EXPECT_FALSE(pc->flingReady);
    t.StepSeconds(0.1);
    EXPECT_TRUE(pc->flingReady);
    EXPECT_EQ(recharged, 1);
    // The handlers hold references to this pass's counters, so they must go before the counters
    // leave scope.
    pc->FlingHasRecharged.Clear();
    pc->FlingNotReady.Clear();
  }
  EXPECT_EQ(t.Log().Count("Fling ready!"), 2);
}

TEST_F(Fling, ReducingTheCooldownKeepsTheFractionDone) {
  pc->Fling();
  pc->StopFling();
  t.StepSeconds(2);  // 40 % of 5 s
  pc->powerup_FlingCooldownReductionActive = true;
  pc->FlingCooldownReductionPowerupEffect();
  // The 60 % still to do is rescaled to the shorter cooldown: 0.6 of 5/3 seconds is 1 second, so
  // the fling is ready between 0.95 and 1.05 seconds from here.
  EXPECT_NEAR(pc->GetFlingCooldownValue(), 0.4f, 0.01f);
  EXPECT_NEAR(pc->flingCooldownTimer->GetTimeRemaining(), 1.0f, 0.02f);
  t.StepSeconds(0.95);
  EXPECT_FALSE(pc->flingReady);
  t.StepSeconds(0.1);
  EXPECT_TRUE(pc->flingReady);
}

TEST_F(Fling, RefusedWhileSlippingOrNotAllowed) {
  int notReady = 0;
  pc->FlingNotReady.Subscribe([&] { ++notReady; });
  pc->allowFlings = false;
  pc->Fling();
  EXPECT_FALSE(pc->currentlyFlinging);
  pc->allowFlings = true;
  pc->Slip();
  pc->Fling();
  EXPECT_FALSE(pc->currentlyFlinging);
  EXPECT_TRUE(pc->flingReady);
  // Unlike a refusal during recharge, these refusals raise no FlingNotReady, and the ready fling
  // is not used up.
  EXPECT_EQ(notReady, 0);
}

TEST_F(Fling, TheBodyStopsCollidingOutsideTheTutorial) {
  struct Case {
    GameMode mode;
    bool colliderOnInFling;
  };
  for (const Case& c : {Case{GameMode::Infinite, false}, Case{GameMode::FixedHeight, false},
                        Case{GameMode::Tutorial, true}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    main->currentGameMode = c.mode;
    pc->flingReady = true;
    pc->Fling();
    // No tick has passed since Fling, so the collider must be switched inside the call itself; the
    // same holds for StopFling below.
    EXPECT_EQ(pc->bodyComponent->bodyCollider->Enabled(), c.colliderOnInFling);
    pc->StopFling();
    EXPECT_TRUE(pc->bodyComponent->bodyCollider->Enabled());
  }
}

TEST_F(Fling, ARunEndedMidFlingStartsTheNextWithTheBodyColliding) {
  pc->Fling();
  t.StepSeconds(0.3);
  ASSERT_FALSE(pc->bodyComponent->bodyCollider->Enabled());
  gameManager->gameActive = false;  // the run ends with the climber in the air
  t.Step();
  // StopFling is never called here, so ResetPlayer itself has to end the fling, turn the collider
  // back on and close both hands.
  pc->ResetPlayer();  // the next run
  gameManager->gameActive = true;
  EXPECT_FALSE(pc->currentlyFlinging);
  EXPECT_TRUE(pc->bodyComponent->bodyCollider->Enabled()) << "rocks would pass through the body";
  EXPECT_TRUE(Left().clasping);
  EXPECT_TRUE(Right().clasping);
}

TEST_F(Fling, StoppingResetsTheSpeedometer) {
  pc->Fling();
  t.StepSeconds(1.0);
  pc->StopFling();
  EXPECT_EQ(pc->GetCurrentSpeed(), 0);
}

}  // namespace
}  // namespace handhold::test
