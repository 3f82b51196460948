/*
 * Checks how physics bodies and scene transforms keep each other up to date. Each test builds
 * objects in its own TestEngine, steps it, and compares body positions, transforms and overlap
 * queries. A dynamic body moves its transform; static shapes and kinematic bodies follow theirs,
 * until a kinematic body is given a velocity. The tests step after changing a transform or scale,
 * so that the physics side has taken it over before they look.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/spring_joint.h"
#include "support/test_engine.h"

namespace engine::test {
namespace {

TEST(PhysicsSyncTest, DynamicBodyDrivesItsTransformUnderGravity) {
  TestEngine t;
  auto& o = t.Create("rock");
  o.GetTransform().SetPosition({1, 10, 7});
  auto& rb = o.AddComponent<RigidBody>();
  o.AddComponent<CircleCollider>(0.25f);
  t.StepSeconds(1);  // 50 steps of 0.02 s
  // Semi-implicit Euler: y = 10 - g * dt^2 * n(n+1)/2.
  float expected = 10 - 9.81f * 0.02f * 0.02f * 50 * 51 / 2;
  // That is 10 - 9.81 * 0.0004 * 1275, about 4.997. The continuous formula would give 5.095, far
  // outside the tolerance, so the step size and the order of integration both matter.
  EXPECT_NEAR(o.GetTransform().Position().y, expected, 1e-3f);
  EXPECT_FLOAT_EQ(o.GetTransform().Position().x, 1);
  EXPECT_FLOAT_EQ(o.GetTransform().Position().z, 7);  // depth is the engine's, not Box2D's
  EXPECT_NEAR(rb.Velocity().y, -9.81f, 1e-3f);

  // Without gravity and speed the body stays where it is put, so the steps after the teleport
  // cannot blur the result.
  rb.SetGravityScale(0);
  rb.SetVelocity({0, 0});
  o.GetTransform().SetPosition({-4, 2, 7});  // teleporting a dynamic body moves the body
  t.Step(2);
  EXPECT_NEAR(rb.Position().x, -4, 1e-5f);
  EXPECT_NEAR(rb.Position().y, 2, 1e-5f);
}

TEST(PhysicsSyncTest, KinematicAndStaticBodiesFollowTheirTransforms) {
  TestEngine t;
  auto& parent = t.Create("climber");
  auto& hand = t.Create("hand", &parent);
  hand.GetTransform().SetLocalPosition({1, 2, 0});
  auto& rb = hand.AddComponent<RigidBody>(BodyType::Kinematic);
  hand.AddComponent<BoxCollider>(Vec2{0.5f, 0.5f});
  auto& wall = t.Create("wall");
  auto& wallShape = wall.AddComponent<BoxCollider>(Vec2{1, 1});
  t.Step(2);
  parent.GetTransform().SetPosition({0, 5, 0});  // the parent carries the hand
  parent.GetTransform().SetRotation(90);
  wall.GetTransform().SetPosition({20, 0, 0});
  t.Step(2);
  // Turning the parent by 90 degrees takes the local offset (1, 2) to (-2, 1), and adding the
  // parent's (0, 5) gives (-2, 6).
  EXPECT_NEAR(rb.Position().x, -2, 1e-5f);
  EXPECT_NEAR(rb.Position().y, 6, 1e-5f);
  EXPECT_NEAR(hand.GetTransform().Position().x, -2, 1e-5f);
  // The 1 x 1 box around x = 20 reaches from 19.5 to 20.5, so the first point is inside, and the
  // old place must be empty.
  EXPECT_TRUE(wallShape.OverlapPoint({20.4f, 0.4f}));
  EXPECT_FALSE(wallShape.OverlapPoint({0.4f, 0.4f}));

  rb.SetVelocity({3, 0});  // a kinematic body given a speed moves itself and writes back
  t.StepSeconds(1);
  // From x = -2, one second at 3 m/s ends at 1. The transform is no longer driven by the parent
  // here.
  EXPECT_NEAR(hand.GetTransform().Position().x, 1, 1e-3f);
}

TEST(PhysicsSyncTest, ShapesFollowScaleAndAZeroScaleHasNoShape) {
  TestEngine t;
  auto& o = t.Create("terrain");
  auto& box = o.AddComponent<BoxCollider>(Vec2{1, 1});
  t.Step(2);
  // The box reaches 0.5 up from its centre; a y scale of 2 makes that 1, which takes in the point
  // at 0.9.
  EXPECT_FALSE(box.OverlapPoint({0, 0.9f}));
  o.GetTransform().SetLocalScale({1, 2, 0});  // z scale 0 means nothing to a 2D shape
  t.Step(2);
  EXPECT_TRUE(box.OverlapPoint({0, 0.9f}));
  o.GetTransform().SetLocalScale({0, 0, 0});
  t.Step(2);
  EXPECT_FALSE(box.OverlapPoint({0, 0}));
  o.GetTransform().SetLocalScale({1, 1, 1});
  t.Step(2);
  // The collider outlives its missing shape and makes a new one once the scale is no longer zero.
  EXPECT_TRUE(box.OverlapPoint({0, 0}));
}

TEST(PhysicsSyncTest, PolygonsWithManyCornersAreSplitAndDegenerateOnesRefused) {
  TestEngine t;
  std::vector<Vec2> circle;
  // Twelve corners on the unit circle, more than the eight that Box2D allows in one polygon, so
  // the collider needs several.
  for (int i = 0; i < 12; ++i) {
    float a = static_cast<float>(i) * 6.2831853f / 12;
    circle.push_back({std::cos(a), std::sin(a)});
  }
  auto& round = t.Create("round").AddComponent<PolygonCollider>(circle);
  // Three points on one line enclose no area.
  auto& flat =
      t.Create("flat").AddComponent<PolygonCollider>(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}});
  t.Step(2);
  // Points on opposite sides, so that a lost piece of the split shape would show.
  EXPECT_TRUE(round.OverlapPoint({0.8f, 0.1f}));
  EXPECT_TRUE(round.OverlapPoint({-0.8f, -0.1f}));
  // Inside the bounding square but about 1.4 from the centre, so outside the circle.
  EXPECT_FALSE(round.OverlapPoint({0.99f, 0.99f}));
  EXPECT_FALSE(flat.OverlapPoint({0.5f, 0}));
  EXPECT_EQ(PhysicsWorld::Of(t.GetEngine()).OverlapPoint({0, 0.5f}), &round);
}

TEST(PhysicsSyncTest, FixedMassByDefaultAutoMassOnRequest) {
  TestEngine t;
  auto& o = t.Create("eye");
  auto& rb = o.AddComponent<RigidBody>();
  o.AddComponent<BoxCollider>(Vec2{2, 2});
  rb.SetGravityScale(0);
  rb.AddForce({1, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb.Velocity().x, 1, 1e-6f);  // 1 kg whatever the size
  rb.SetMass(4);
  rb.AddForce({1, 0}, ForceMode::Impulse);
  // An impulse of 1 on 4 kg adds 0.25 to the speed of 1, at once and without a step.
  EXPECT_NEAR(rb.Velocity().x, 1.25f, 1e-6f);
  rb.SetUseAutoMass(true);  // 2 x 2 m at density 1
  EXPECT_NEAR(rb.Mass(), 4, 1e-6f);
  rb.SetUseAutoMass(false);
  rb.SetMass(0);
  EXPECT_TRUE(t.Log().Contains("is not positive"));
}

TEST(PhysicsSyncTest, SpringJointHoldsALooseEyeToAMovingFace) {
  TestEngine t;
  auto& face = t.Create("face");
  auto& faceBody = face.AddComponent<RigidBody>(BodyType::Kinematic);
  auto& eye = t.Create("eye", &face);
  eye.GetTransform().SetLocalPosition({0.3f, 0, 0});
  eye.AddComponent<RigidBody>().SetGravityScale(0);
  eye.AddComponent<CircleCollider>(0.1f);
  auto& spring = eye.AddComponent<SpringJoint>();
  spring.SetConnectedBody(faceBody);
  // The anchor equals the eye's local offset, so the spring is at rest when the eye sits in its
  // place.
  spring.SetConnectedAnchor({0.3f, 0});
  spring.SetFrequency(6);
  spring.SetDampingRatio(0.7f);
  t.Step(2);
  EXPECT_TRUE(spring.IsConnected());
  // The eye is flung away and the spring brings it back to its place on the face.
  eye.GetComponent<RigidBody>()->AddForce({3, 0}, ForceMode::Impulse);
  t.StepSeconds(3);
  EXPECT_NEAR(eye.GetTransform().Position().x, 0.3f, 0.05f);
  t.GetEngine().Destroy(face);  // the joint and both bodies go together
  t.Step(2);
  EXPECT_EQ(t.GetEngine().Find("eye"), nullptr);
}

TEST(PhysicsSyncTest, RigidBodyAddedAfterItsColliderTakesOverTheShape) {
  TestEngine t;
  auto& o = t.Create("rock");
  o.GetTransform().SetPosition({0, 5, 0});
  auto& shape = o.AddComponent<CircleCollider>(0.5f);
  t.Step(2);
  // With no RigidBody the collider stands as a static shape of its own.
  EXPECT_EQ(shape.AttachedBody(), nullptr);
  auto& rb = o.AddComponent<RigidBody>();
  // The new body takes the shape over at once, before any step.
  EXPECT_EQ(shape.AttachedBody(), &rb);
  t.StepSeconds(0.5);
  // Half a second is 25 steps, a fall of about 1.28 from height 5.
  EXPECT_LT(o.GetTransform().Position().y, 4);
  EXPECT_TRUE(shape.OverlapPoint(o.GetTransform().Position().XY()));
  t.GetEngine().Destroy(rb);  // back to a static shape where it stands
  t.Step(2);
  // Read after the steps that follow the removal; from here nothing may move the object, so the
  // comparison is exact.
  Vec2 p = o.GetTransform().Position().XY();
  t.StepSeconds(0.5);
  EXPECT_EQ(o.GetTransform().Position().XY(), p);
  EXPECT_TRUE(shape.OverlapPoint(p));
}

}  // namespace
}  // namespace engine::test
