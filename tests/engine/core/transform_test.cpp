/*
 * Checks how local and world poses are derived from each other through a parent, and what changing
 * the parent does to pose and active state. Expected values are worked out by hand, and most
 * positions are compared with a small tolerance because rotation brings rounding into the floats.
 */
#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace engine::test {
namespace {

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, WorldValuesComposeTranslationRotationAndScale) {
  TestEngine t;
  auto& parent = t.Create("parent");
  auto& child = t.Create("child", &parent);
  parent.GetTransform().SetLocalPosition({10, 0, 5});
  parent.GetTransform().SetLocalRotation(90);  // counter-clockwise
  parent.GetTransform().SetLocalScale({2, 2, 1});
  child.GetTransform().SetLocalPosition({1, 0, 1});
  // {1, 0} is scaled to {2, 0}, turned to {0, 2} and moved by {10, 0}; depth is 5 + 1.
  ExpectNear(child.GetTransform().Position(), {10, 2, 6});  // depth adds, unscaled
  EXPECT_FLOAT_EQ(child.GetTransform().Rotation(), 90);
  EXPECT_EQ(child.GetTransform().LossyScale(), (Vec3{2, 2, 1}));
  ExpectNear(parent.GetTransform().InverseTransformPoint({10, 2, 6}), {1, 0, 1});
  // A direction is only turned: the scale of 2 would have given length 2.
  Vec2 dir = parent.GetTransform().TransformDirection({1, 0});
  EXPECT_NEAR(dir.x, 0, 1e-6f);
  EXPECT_NEAR(dir.y, 1, 1e-6f);

  // Moving the parent moves the cached child.
  parent.GetTransform().SetLocalPosition({0, 0, 0});
  ExpectNear(child.GetTransform().Position(), {0, 2, 1});
  child.GetTransform().SetPosition({4, 4, 0});
  // World to local undoes the steps in reverse: {4, 4} turned back by 90 degrees is {4, -4}, and
  // halved {2, -2}.
  ExpectNear(child.GetTransform().LocalPosition(), {2, -2, 0});
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
  TestEngine t;
  auto& a = t.Create("a");
  auto& b = t.Create("b");
  auto& c = t.Create("c", &a);
  a.GetTransform().SetLocalPosition({5, 5, 0});
  b.GetTransform().SetLocalPosition({-3, 0, 0});
  b.GetTransform().SetLocalRotation(30);
  c.GetTransform().SetLocalPosition({1, 1, 0});
  c.GetTransform().SetParent(&b.GetTransform());
  ExpectNear(c.GetTransform().Position(), {6, 6, 0});
  EXPECT_NEAR(c.GetTransform().Rotation(), 0, 1e-4f);
  // With false the local values stay, so the object jumps; a has no turn or scale, so the world
  // position is the local one plus {5, 5, 0}.
  c.GetTransform().SetParent(&a.GetTransform(), false);
  ExpectNear(c.GetTransform().Position(), c.GetTransform().LocalPosition() + Vec3{5, 5, 0});
  EXPECT_EQ(b.GetTransform().ChildCount(), 0u);
  EXPECT_EQ(a.GetTransform().ChildCount(), 1u);
}

TEST(TransformTest, CyclesAreRefused) {
  TestEngine t;
  auto& a = t.Create("a");
  auto& b = t.Create("b", &a);
  a.GetTransform().SetParent(&b.GetTransform());
  EXPECT_EQ(a.Parent(), nullptr);
  EXPECT_TRUE(t.Log().Contains("inside it"));
}

TEST(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
  TestEngine t;
  auto& hidden = t.Create("hidden");
  hidden.SetActive(false);
  auto& o = t.Create("o");
  o.GetTransform().SetParent(&hidden.GetTransform());
  EXPECT_FALSE(o.ActiveInHierarchy());
  // Its own active flag was never cleared, so leaving the hidden parent is enough to make it
  // active.
  o.GetTransform().SetParent(nullptr);
  EXPECT_TRUE(o.ActiveInHierarchy());
}

}  // namespace
}  // namespace engine::test
