// Fingers to hands, swipes to dodges and flings, and the keys.
#include "climber/player_controller.h"
#include "climber/swipe_input_manager.h"
#include "climber_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"

namespace handhold::test {
namespace {

// Screen points (1080 x 1920, origin bottom left).
constexpr engine::Vec2 kBotLeft{300, 700};
constexpr engine::Vec2 kBotRight{800, 700};
constexpr engine::Vec2 kTopLeft{300, 1500};
constexpr engine::Vec2 kTopRight{800, 1500};
constexpr engine::Vec2 kDown{0, -300};

class Controls : public ClimberFixture {
 protected:
  void SetUp() override {
    ClimberFixture::SetUp();
    engine::SceneObject& controls = t.Create("Controls");
    swipes = &controls.AddComponent<SwipeInputManager>();
    controller = &controls.AddComponent<PlayerController>();
    t.Step();  // the controller finds the climber when it starts
  }

  PlayerController* controller = nullptr;
  SwipeInputManager* swipes = nullptr;
};

TEST_F(Controls, TheControllerFindsTheClimber) {
  EXPECT_EQ(controller->controlledCharacter.Get(), pc);
  EXPECT_EQ(controller->swipeSystem.Get(), swipes);
}

TEST_F(Controls, AFingerOnTheRightHalfDrivesTheLeftHand) {
  t.TouchDown(0, {800, 900});
  t.Step();
  EXPECT_TRUE(controller->movingLeftHand);
  EXPECT_FALSE(Left().clasping);
  EXPECT_FLOAT_EQ(pc->currentStamina, 95);
  // 120 pixels down is one unit: the hand goes up by one and that costs one.
  t.TouchMove(0, {830, 780});
  t.Step();
  EXPECT_FLOAT_EQ(Left().LocalHeight(), 3);
  EXPECT_NEAR(pc->currentStamina, 94 + 10.0f / 60, 1e-3f);
  t.TouchUp(0, {830, 780});
  t.Step();
  EXPECT_FALSE(controller->movingLeftHand);
  EXPECT_TRUE(Left().clasping);
}

TEST_F(Controls, TheScreenHalvesMapToTheOppositeHands) {
  struct Case {
    engine::Vec2 at;
    bool left, right;
  };
  for (const Case& c : {Case{{800, 300}, true, false}, Case{{200, 1700}, false, true},
                        Case{{540, 900}, false, false}}) {  // exactly on the line: neither
    SCOPED_TRACE(c.at.x);
    t.TouchDown(0, c.at);
    t.Step();
    EXPECT_EQ(controller->movingLeftHand, c.left);
    EXPECT_EQ(controller->movingRightHand, c.right);
    t.TouchUp(0, c.at);
    t.Step();
  }
}

TEST_F(Controls, TheNewestFingerTakesOverAndTheFirstHandClasps) {
  t.TouchDown(0, {800, 900});  // left hand
  t.Step();
  t.TouchDown(1, {300, 900});  // right hand: the left one lets go
  t.Step();
  EXPECT_FALSE(controller->movingLeftHand);
  EXPECT_TRUE(Left().clasping);
  EXPECT_TRUE(controller->movingRightHand);
  EXPECT_FALSE(Right().clasping);
  EXPECT_EQ(controller->touch0hand, HandEnum::Left);
  EXPECT_EQ(controller->touch1hand, HandEnum::Right);

  // The first finger moving now drives nothing; the second drives the right hand.
  t.TouchMove(0, {800, 780});
  t.TouchMove(1, {300, 780});
  t.Step();
  EXPECT_FLOAT_EQ(Left().LocalHeight(), 2);
  EXPECT_FLOAT_EQ(Right().LocalHeight(), 3);

  // The first finger lifts: the second becomes touch 0 and still drives the right hand.
  t.TouchUp(0, {800, 780});
  t.Step();
  EXPECT_EQ(controller->touch0hand, HandEnum::Right);
  t.TouchMove(1, {300, 660});
  t.Step();
  EXPECT_FLOAT_EQ(Right().LocalHeight(), 4);
  t.TouchUp(1, {300, 660});
  t.Step();
  EXPECT_FALSE(controller->movingRightHand);
  EXPECT_TRUE(Right().clasping);
}

TEST_F(Controls, ASecondFingerOnTheSameSideMovesNothing) {
  t.TouchDown(0, {800, 900});
  t.Step();
  t.TouchDown(1, {900, 500});
  t.Step();
  EXPECT_TRUE(controller->movingLeftHand);
  EXPECT_FALSE(controller->movingRightHand);
  EXPECT_TRUE(Right().clasping);
}

TEST_F(Controls, FingersAreIgnoredWhileMovingIsNotAllowed) {
  controller->allowedToMove = false;
  pc->currentHealth = 100;
  t.TouchDown(0, {800, 900});
  t.KeyDown(engine::Key::Q);
  t.Step();
  EXPECT_FALSE(controller->movingLeftHand);
  EXPECT_TRUE(Left().clasping);
  EXPECT_EQ(pc->currentHealth, 100);  // the landing ended this frame's input, keys included
  t.KeyUp(engine::Key::Q);
  t.Step();
  t.PressKey(engine::Key::Q);
  t.Step();
  EXPECT_EQ(pc->currentHealth, 90);
}

TEST_F(Controls, AFingerOnAHudButtonMovesNoHand) {
  // A 200 x 200 button in the bottom-right corner of the screen.
  engine::SceneObject& canvas = t.Create("HUD");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::CanvasScaler>();
  engine::SceneObject& button = t.Create("Pause", &canvas);
  auto& rect = button.AddComponent<engine::LayoutRect>();
  rect.anchorMin = rect.anchorMax = rect.pivot = {1, 0};
  rect.sizeDelta = {200, 200};
  button.AddComponent<engine::UiImage>();
  button.AddComponent<engine::UiButton>();
  pc->DodgeRight();
  t.TouchDown(0, {1000, 80});
  t.Step();
  EXPECT_FALSE(controller->movingLeftHand);
  EXPECT_TRUE(Left().clasping);
  EXPECT_TRUE(pc->currentlyDodging);  // the landing was not the climber's at all
  t.TouchDown(1, {800, 900});         // a second finger beside the button takes the hand
  t.Step();
  EXPECT_TRUE(controller->movingLeftHand);
}

TEST_F(Controls, NothingHappensWhileTheRunIsOff) {
  gameManager->gameActive = false;
  t.TouchDown(0, {800, 900});
  t.PressKey(engine::Key::Space);
  t.Step(2);
  EXPECT_FALSE(controller->movingLeftHand);
  EXPECT_FALSE(pc->currentlyFlinging);
}

TEST_F(Controls, AFingerLiftedWhileTheRunIsOffFreesItsHandForTheNextRun) {
  struct Case {
    engine::Vec2 at;
    bool secondFinger;  // the lifted finger is touch 1, with touch 0 held on the other side
  };
  for (const Case& c : {Case{kBotRight, false}, Case{kBotLeft, false}, Case{kBotRight, true}}) {
    SCOPED_TRACE(testing::Message() << c.at.x << (c.secondFinger ? ", second finger" : ""));
    const engine::Vec2 other = c.at.x > 540 ? kBotLeft : kBotRight;
    const int finger = c.secondFinger ? 1 : 0;
    if (c.secondFinger) t.TouchDown(0, other);
    t.Step();
    t.TouchDown(finger, c.at);
    t.Step();
    bool& moving = c.at.x > 540 ? controller->movingLeftHand : controller->movingRightHand;
    ASSERT_TRUE(moving);
    gameManager->gameActive = false;  // the run ends with the finger down
    t.TouchUp(finger, c.at);
    t.Step();
    EXPECT_FALSE(moving) << "the lifted finger drives nothing any more";
    if (c.secondFinger) t.TouchUp(0, other);
    t.Step();
    pc->ResetPlayer();
    gameManager->gameActive = true;
    t.TouchDown(0, c.at);
    t.Step();
    EXPECT_TRUE(moving) << "the first landing of the next run grabs";
    t.TouchUp(0, c.at);
    t.Step();
  }
}

TEST_F(Controls, SidewaysSwipesInTheBottomCornersDodge) {
  struct Case {
    engine::Vec2 from;
    engine::Vec2 by;
    float goal;  // 0: no dodge
  };
  const Case cases[] = {
      {kBotLeft, {300, 0}, 3},     // right from bottom-left
      {kBotRight, {-300, 0}, -3},  // left from bottom-right
      {kBotRight, {250, 0}, 0},    // right from bottom-right: no dodge
      {kBotLeft, {-250, 0}, 0},   {kTopLeft, {300, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " by " << c.by.x);
    pc->StopDodging();
    pc->bodyXGoal = 0;
    t.TouchDown(0, c.from);
    t.Step();
    t.TouchMove(0, c.from + c.by);
    t.Step();
    t.TouchUp(0, c.from + c.by);
    t.Step();
    EXPECT_EQ(pc->currentlyDodging, c.goal != 0);
    EXPECT_EQ(pc->bodyXGoal, c.goal);
  }
}

TEST_F(Controls, AFingerLandingEndsADodge) {
  pc->DodgeRight();
  t.Step(10);
  t.TouchDown(0, kTopRight);
  t.Step();
  EXPECT_FALSE(pc->currentlyDodging);
  EXPECT_EQ(pc->bodyXGoal, 0);
}

TEST_F(Controls, TwoDownwardSwipesOnBothSidesFling) {
  struct Case {
    engine::Vec2 first, second;
    int ticksBetweenLifts;
    bool fling;
  };
  const Case cases[] = {
      {kBotLeft, kBotRight, 3, true},   // 0.05 s apart
      {kBotLeft, kBotRight, 9, false},  // 0.15 s apart: the window has closed
      {kBotRight, kTopLeft, 3, true},
      {kBotLeft, kTopLeft, 3, false},                       // both in the left half
      {kBotRight, kTopRight, 2, false},                     // both in the right half
      {kTopLeft, kTopLeft + engine::Vec2{50, 0}, 3, true},  // a top start allows any side
      {kTopRight, kBotRight, 0, true},                      // lifted together
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first.x << "," << c.first.y << " then " << c.second.x
                                    << "," << c.second.y << " after " << c.ticksBetweenLifts);
    pc->ResetPlayer();
    t.StepSeconds(0.3);  // the last case's window is long closed
    t.TouchDown(0, c.first);
    t.TouchDown(1, c.second);
    t.Step();
    t.TouchMove(0, c.first + kDown);
    t.TouchMove(1, c.second + kDown);
    t.Step(5);
    t.TouchUp(0, c.first + kDown);
    if (c.ticksBetweenLifts > 0) {
      t.Step(c.ticksBetweenLifts);
    }
    t.TouchUp(1, c.second + kDown);
    t.Step(2);
    EXPECT_EQ(pc->currentlyFlinging, c.fling);
  }
}

TEST_F(Controls, TheSameFingerSwipingTwiceKeepsTheWindowOpenButNeverFlings) {
  for (int i = 0; i < 3; ++i) {
    t.TouchDown(0, kBotLeft);
    t.Step();
    t.TouchUp(0, kBotLeft + kDown);
    t.Step();
  }
  EXPECT_EQ(controller->flingUsedFingerIDs, std::vector<int>{0});
  EXPECT_FALSE(pc->currentlyFlinging);
  t.StepSeconds(0.15);
  EXPECT_TRUE(controller->flingUsedFingerIDs.empty());
}

TEST_F(Controls, AFingerLandingMidFlingGripsThenLetsGoToMove) {
  pc->Fling();
  t.Step(5);
  pc->StopMovingHand(HandEnum::Right);  // one hand has caught the rock already
  ASSERT_TRUE(pc->currentlyFlinging);
  t.TouchDown(0, {800, 900});
  t.Step();
  // The left hand clasped (both holding: the fling is over) and opened again to move.
  EXPECT_FALSE(pc->currentlyFlinging);
  EXPECT_TRUE(controller->movingLeftHand);
  EXPECT_FALSE(Left().clasping);
}

TEST_F(Controls, SpaceFlingsAndStopsTheFling) {
  t.PressKey(engine::Key::Space);
  t.Step();
  EXPECT_TRUE(pc->currentlyFlinging);
  t.Step(10);
  t.PressKey(engine::Key::Space);
  t.Step(2);
  EXPECT_FALSE(pc->currentlyFlinging);
  EXPECT_TRUE(t.Log().Contains("stop fling"));
}

TEST_F(Controls, DebugKeysHurtHealAndDrain) {
  struct Case {
    engine::Key key;
    float health, stamina;  // from 60 health and 70 stamina
  };
  const Case cases[] = {
      {engine::Key::Q, 50, 70},  {engine::Key::A, 10, 70},  {engine::Key::W, 70, 70},
      {engine::Key::S, 110, 70}, {engine::Key::X, 120, 70}, {engine::Key::E, 60, 50},
      {engine::Key::D, 60, 20},  {engine::Key::C, 60, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::KeyName(c.key));
    pc->currentHealth = 60;
    pc->currentStamina = 70;
    pc->powerup_StaminaRegenActive = false;
    pc->baseStaminaRestoreSpeed = pc->currentStaminaRestoreSpeed = 0;
    t.PressKey(c.key);
    t.Step();
    EXPECT_FLOAT_EQ(pc->currentHealth, c.health);
    EXPECT_FLOAT_EQ(pc->currentStamina, c.stamina);
    t.Step();
  }
  pc->currentHealth = 60;
  t.PressKey(engine::Key::Z);
  t.Step();
  EXPECT_EQ(pc->currentHealth, 0);
  EXPECT_FALSE(gameManager->gameActive);
}

TEST_F(Controls, QuadrantsSplitAtTheMiddle) {
  struct Case {
    engine::Vec2 p;
    ScreenQuadrant q;
  };
  const Case cases[] = {
      {{100, 1800}, ScreenQuadrant::TopLeft},  {{1000, 1800}, ScreenQuadrant::TopRight},
      {{100, 100}, ScreenQuadrant::BotLeft},   {{1000, 100}, ScreenQuadrant::BotRight},
      {{540, 1800}, ScreenQuadrant::BotRight},  // on the vertical line
      {{100, 960}, ScreenQuadrant::BotRight},   // on the horizontal line
  };
  for (const Case& c : cases) {
    EXPECT_EQ(swipes->GetScreenQuadrantOfPoint(c.p), c.q) << c.p.x << "," << c.p.y;
  }
}

}  // namespace
}  // namespace handhold::test
