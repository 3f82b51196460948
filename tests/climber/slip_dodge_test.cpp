// Slipping down the face and dodging sideways.
#include "climber_fixture.h"

namespace handhold::test {
namespace {

class SlipAndDodge : public ClimberFixture {};

TEST_F(SlipAndDodge, ASlipSlidesDownAtEightPerSecondForItsDuration) {
  struct Case {
    float overrideTime;
    float drop;
  };
  for (const Case& c : {Case{0, 4.0f}, Case{0.3f, 2.4f}, Case{1.0f, 8.0f}}) {
    SCOPED_TRACE(c.overrideTime);
    pc->ResetPlayer();
    pc->GetTransform().SetPosition({0, 50, 0});
    pc->climbedHeight = 47;
    pc->Slip(c.overrideTime);
    EXPECT_TRUE(pc->slipping);
    EXPECT_FALSE(Left().clasping);
    EXPECT_FALSE(Right().clasping);
    t.StepSeconds(2);
    EXPECT_FALSE(pc->slipping);
    EXPECT_TRUE(Left().clasping);
    EXPECT_TRUE(Right().clasping);
    // One tick's slide either way, as the end lands between ticks.
    EXPECT_NEAR(50 - Y(), c.drop, 8.0f / 60 + 1e-3f);
    EXPECT_NEAR(47 - pc->climbedHeight, 50 - Y(), 1e-3f);
  }
}

TEST_F(SlipAndDodge, ASecondSlipNeitherExtendsNorRestartsTheFirst) {
  pc->Slip();
  t.StepSeconds(0.4);
  pc->Slip(1.0f);
  EXPECT_EQ(t.Log().Count("SLIP!"), 1);
  t.StepSeconds(0.15);
  EXPECT_FALSE(pc->slipping);
}

TEST_F(SlipAndDodge, DodgeTravelOutAndBack) {
  struct Case {
    bool right;
    float goal;
  };
  for (const Case& c : {Case{true, 3}, Case{false, -3}}) {
    SCOPED_TRACE(c.right);
    c.right ? pc->DodgeRight() : pc->DodgeLeft();
    EXPECT_TRUE(pc->currentlyDodging);
    t.Step(5);  // 30 units per second: half a unit a tick
    EXPECT_NEAR(BodyX(), c.goal * 2.5f / 3, 1e-4f);
    t.Step(2);
    EXPECT_EQ(BodyX(), c.goal);
    EXPECT_FALSE(pc->dodgeMovement);
    // The hands stay where they grip.
    EXPECT_FLOAT_EQ(Left().GetTransform().LocalPosition().x, ClimberLayout::kHandX);
    t.StepSeconds(1);
    EXPECT_EQ(BodyX(), c.goal);  // it stays out until a finger lands

    pc->StopDodging();
    EXPECT_FALSE(pc->currentlyDodging);
    t.StepSeconds(0.15);  // back at 10 units per second
    EXPECT_NEAR(BodyX(), c.goal * 1.5f / 3, 1e-3f);
    t.StepSeconds(0.3);
    EXPECT_EQ(BodyX(), 0);
    EXPECT_FALSE(pc->dodgeMovement);
  }
}

TEST_F(SlipAndDodge, DodgingRightWhileOutRightStaysThere) {
  pc->DodgeRight();
  t.StepSeconds(0.5);
  pc->DodgeRight();
  EXPECT_TRUE(pc->dodgeMovement);
  t.Step();
  EXPECT_EQ(BodyX(), 3);
  EXPECT_FALSE(pc->dodgeMovement);
}

TEST_F(SlipAndDodge, DodgesFreezeWithTheRun) {
  pc->DodgeRight();
  gameManager->gameActive = false;
  t.StepSeconds(0.5);
  EXPECT_EQ(BodyX(), 0);
}

}  // namespace
}  // namespace handhold::test
