// Hands clasping and opening, the skin colour, the accessory, and who gets touched.
#include "climber/body.h"
#include "climber/body_accessory.h"
#include "climber/climber_effects.h"
#include "climber/i_collide_with_player.h"
#include "climber_fixture.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace handhold::test {
namespace {

// Checks what the climber shows and touches: pictures, colours, accessory, eyes, particles and
// colliders. The looks tests call a climber or hand method, read the renderer or transform at once
// where the change is immediate, and step time where an effect has to play out. Some of the looks
// are static values shared by all climbers, so a test that changes them puts them back at its end.
// The contact tests instead place counting objects on the climber and let physics ticks report the
// touches.
class HandsAndLooks : public ClimberFixture {};

// Counts how often the climber touched it.
class TouchCounter : public engine::Component, public ICollideWithPlayer {
 public:
  void Collided(PlayerCharacter& player) override {
    // Counting instead of setting a flag lets a test tell one touch from a touch repeated on later
    // ticks.
    ++touches;
    touchedBy = &player;
  }
  int touches = 0;
  PlayerCharacter* touchedBy = nullptr;
};

TEST_F(HandsAndLooks, ClaspAndReleaseSwitchTheColliderAndThePicture) {
  // Headless there are no textures: tell the pictures apart by size.
  const Sprite savedClasp = Hand::claspSprite, savedOpen = Hand::openSprite;
  // These are static, so the saved copies must go back at the end or later tests would see the
  // altered sizes. The checks between are EXPECTs, which carry on after a failure, so the restore
  // is still reached.
  Hand::claspSprite.size = {0.7f, 0.7f};
  Hand::openSprite.size = {0.9f, 0.9f};
  Hand& hand = Left();
  hand.Release();
  EXPECT_FALSE(hand.clasping);
  EXPECT_FALSE(hand.handCollider->Enabled());
  EXPECT_EQ(hand.myRenderer->size, Hand::openSprite.size);
  // Re-tinting an open hand keeps it open.
  hand.UpdateAppearance(engine::Color{0.5f, 1, 0.5f, 1});
  EXPECT_EQ(hand.myRenderer->size, Hand::openSprite.size);
  EXPECT_EQ(hand.myRenderer->color, (engine::Color{0.5f, 1, 0.5f, 1}));
  hand.Clasp();
  EXPECT_TRUE(hand.handCollider->Enabled());
  t.StepSeconds(0.2);  // past the grab's squash
  EXPECT_EQ(hand.myRenderer->size, Hand::claspSprite.size);
  Hand::claspSprite = savedClasp;
  Hand::openSprite = savedOpen;
}

// The band runs from 0 to 6, and the result is false when the move had to be cut short: 5 + 1.5 =
// 6.5 becomes 6, and 1 - 2 = -1 becomes 0. Standing on the edge with no movement, as in the last
// case, still counts as moved.
TEST_F(HandsAndLooks, MoveHandClampsToTheBand) {
  struct Case {
    float from, by;
    bool moved;
    float to;
  };
  const Case cases[] = {
      {2, 1.5f, true, 3.5f}, {5, 1.5f, false, 6}, {1, -2, false, 0}, {6, 0, true, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " by " << c.by);
    SetHandHeights(c.from, 2);
    // A z of 0.5 is planted so that the clamped cases can show that clamping also puts z back to
    // 0.
    Left().GetTransform().SetLocalPosition({1, c.from, 0.5f});
    EXPECT_EQ(Left().MoveHand({0, c.by}), c.moved);
    EXPECT_FLOAT_EQ(Left().LocalHeight(), c.to);
    if (!c.moved) EXPECT_EQ(Left().GetTransform().LocalPosition().z, 0);
  }
}

TEST_F(HandsAndLooks, SkinColourTintsTheFaceAndHandsOfANewClimber) {
  const engine::Color saved = PlayerCharacter::skinColour;
  PlayerCharacter::skinColour = engine::Color::FromHex(0xA8E6A3);
  // The colour is taken when a climber is built, so it has to be set before this call.
  PlayerCharacter& second = BuildClimber(t.GetEngine());
  EXPECT_EQ(second.baseFace->color, PlayerCharacter::skinColour);
  EXPECT_EQ(second.leftHand->myRenderer->color, PlayerCharacter::skinColour);
  EXPECT_EQ(second.rightHand->myRenderer->color, PlayerCharacter::skinColour);
  // The climber built earlier keeps its look.
  EXPECT_EQ(pc->baseFace->color, saved);
  PlayerCharacter::skinColour = saved;
}

TEST_F(HandsAndLooks, TheAccessoryShowsOnlyWhenThereIsOne) {
  BodyAccessory& accessory = *pc->accessory;
  engine::SpriteRenderer& renderer = *accessory.myRendy;
  // The default is the beanie, at its own place on the head.
  EXPECT_EQ(PlayerCharacter::accessoryType, BodyAccessoryType::Hat1);
  EXPECT_TRUE(renderer.Enabled());
  EXPECT_EQ(accessory.GetTransform().LocalPosition(), (engine::Vec3{0, 1.72f, 0}));
  struct Case {
    BodyAccessoryType type;
    bool shown;
    engine::Vec3 at;
    engine::Vec2 size;
  };
  // None comes first so that Bow must switch the hidden renderer on again. Its place and size are
  // fillers that the loop does not check.
  const Case cases[] = {
      {BodyAccessoryType::None, false, {0, 0, 0}, {0, 0}},
      {BodyAccessoryType::Bow, true, {0.32f, 1.66f, 0}, {0.8f, 0.58f}},
      {BodyAccessoryType::Glasses, true, {0, 1.11f, 0}, {1.24f, 0.52f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    accessory.SetupAccessroy(c.type);
    EXPECT_EQ(renderer.Enabled(), c.shown);
    if (c.shown) {
      EXPECT_EQ(accessory.GetTransform().LocalPosition(), c.at);
      EXPECT_EQ(renderer.size, c.size);
    }
  }
}

TEST_F(HandsAndLooks, AShoveWobblesTheEyesAndTheyComeToRest) {
  engine::Transform& eye = pc->leftEyeball->GetTransform();
  const engine::Vec3 rest = eye.LocalPosition();
  pc->DodgeRight();  // shoves both eyes to the left
  t.Step(6);
  // The eye moves towards smaller x, so rest minus current is positive for a push to the left.
  const float pushed = rest.x - eye.LocalPosition().x;
  EXPECT_GT(pushed, 0.03f);
  EXPECT_LE((eye.LocalPosition() - rest).XY().Length(), 0.14f + 1e-4f);  // never off the face
  t.StepSeconds(4);
  // After 4 seconds the wobble has died down to under 0.01, which need not be an exact return to
  // rest.
  EXPECT_LT((eye.LocalPosition() - rest).XY().Length(), 0.01f);
}

TEST_F(HandsAndLooks, AGrabSquashesTheHandForAMoment) {
  const engine::Vec2 size = Hand::claspSprite.size;
  // The hand has to open first, because clasping a hand that already holds gives no squash. No
  // tick runs before the size is read, so the squash starts within the clasp.
  pc->BeginMovingHand(HandEnum::Left);
  pc->StopMovingHand(HandEnum::Left);
  const engine::Vec2 squashed = Left().myRenderer->size;
  EXPECT_GT(squashed.x, size.x);
  EXPECT_LT(squashed.y, size.y);
  t.StepSeconds(0.2);
  EXPECT_EQ(Left().myRenderer->size, size);
  // A hand already holding does not squash again.
  Left().Clasp();
  EXPECT_EQ(Left().myRenderer->size, size);
}

TEST_F(HandsAndLooks, AFlingStretchesTheBodyAndLeavesATrailUntilItEnds) {
  engine::Transform& body = pc->effects->look->GetTransform();
  engine::ParticleSystem& trail = *pc->effects->flingTrail;
  pc->Fling();
  t.StepSeconds(0.2);
  EXPECT_GT(body.LocalScale().y, 1.1f);
  EXPECT_LT(body.LocalScale().x, 0.9f);
  EXPECT_TRUE(trail.IsPlaying());
  EXPECT_GT(trail.ParticleCount(), 0u);
  pc->StopFling();
  t.StepSeconds(0.6);
  // The stretch has to end at exactly one, not near it, or small errors would build up in the
  // body's scale.
  EXPECT_EQ(body.LocalScale(), engine::Vec3::One());
  EXPECT_FALSE(trail.IsAlive());

  // A new run straightens out a climber that was still flinging.
  pc->flingReady = true;
  pc->Fling();
  t.StepSeconds(0.2);
  // The fling is still on here and StopFling is not called, so the reset alone must end the
  // stretch and the trail.
  pc->ResetPlayer();
  t.StepSeconds(0.6);
  EXPECT_EQ(body.LocalScale(), engine::Vec3::One());
  EXPECT_FALSE(trail.IsAlive());
}

TEST_F(HandsAndLooks, ASlipShakesDustOffBothHands) {
  pc->Slip();
  // The dust is out before any tick has run, and a second later it has gone.
  EXPECT_GT(pc->effects->leftHandDust->ParticleCount(), 0u);
  EXPECT_GT(pc->effects->rightHandDust->ParticleCount(), 0u);
  t.StepSeconds(1);
  EXPECT_EQ(pc->effects->leftHandDust->ParticleCount(), 0u);
}

// Touches are found by the physics step, so the tests place a Thing first and read its count after
// stepping.
class Contacts : public ClimberFixture {
 protected:
  // A still object with a solid circle and a TouchCounter, placed at a world point.
  TouchCounter& Thing(engine::Vec2 at) {
    engine::SceneObject& o = t.Create("Thing");
    o.GetTransform().SetPosition(engine::Vec3(at));
    // A dynamic body would fall away from the climber; zero gravity keeps it where it was put.
    o.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic).SetGravityScale(0);
    o.AddComponent<engine::CircleCollider>(0.2f);
    return o.AddComponent<TouchCounter>();
  }
};

TEST_F(Contacts, TheBodyAndGrippingHandsTouchThingsButNotOpenHandsOrAFlingingBody) {
  TouchCounter& atBody = Thing({0, 3});
  TouchCounter& atLeftHand = Thing(Left().GetTransform().Position().XY());
  TouchCounter& atRightHand = Thing(Right().GetTransform().Position().XY());
  // The release comes after the object is placed on the hand but before the first tick, so the
  // collider is already off when contacts are looked for.
  Right().Release();
  // Three ticks with the body still touching must give one touch, not three.
  t.Step(3);
  EXPECT_EQ(atBody.touches, 1);
  EXPECT_EQ(atBody.touchedBy, pc);
  EXPECT_EQ(atLeftHand.touches, 1);
  EXPECT_EQ(atRightHand.touches, 0);
}

TEST_F(Contacts, AFlingingBodyPassesThroughOutsideTheTutorial) {
  struct Case {
    GameMode mode;
    int touches;
  };
  for (const Case& c : {Case{GameMode::Infinite, 0}, Case{GameMode::Tutorial, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    main->currentGameMode = c.mode;
    pc->ResetPlayer();
    pc->flingReady = true;
    pc->Fling();
    // The rock is put on the body after the fling has begun, when the collider is already in the
    // state the mode calls for.
    TouchCounter& rock = Thing({0, 3});
    t.Step(2);
    EXPECT_EQ(rock.touches, c.touches);
    // The rock is removed so that none is left at the point where the next case puts its own.
    t.GetEngine().Destroy(rock.GetObject());
    pc->StopFling();
    t.Step();
  }
}

}  // namespace
}  // namespace handhold::test
