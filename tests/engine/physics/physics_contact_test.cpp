#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "contact_log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "support/test_engine.h"

namespace engine::test {
namespace {

using ::testing::Contains;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

class PhysicsContactTest : public ::testing::Test {
 protected:
  SceneObject& Ball(const char* name, Vec2 at, BodyType type = BodyType::Dynamic) {
    auto& o = t.Create(name);
    o.GetTransform().SetPosition({at.x, at.y, 0});
    o.AddComponent<RigidBody>(type);
    o.AddComponent<CircleCollider>(0.5f);
    o.AddComponent<ContactLog>(log);
    return o;
  }
  // A box without a RigidBody: a static collider of its own.
  SceneObject& Box(const char* name, Vec2 at, Vec2 size, bool trigger = false) {
    auto& o = t.Create(name);
    o.GetTransform().SetPosition({at.x, at.y, 0});
    o.AddComponent<BoxCollider>(size).SetTrigger(trigger);
    o.AddComponent<ContactLog>(log);
    return o;
  }
  size_t Count(const std::string& entry) const {
    return static_cast<size_t>(std::count(log.begin(), log.end(), entry));
  }

  std::vector<std::string> log;  // outlives the engine, whose shutdown ends contacts
  TestEngine t;
};

TEST_F(PhysicsContactTest, FallingBodyHitsTheFloorAndBothSidesHearIt) {
  Ball("ball", {0, 3});
  Box("floor", {0, 0}, {10, 1});
  t.StepSeconds(1.5);
  EXPECT_THAT(log, UnorderedElementsAre("ball>CollisionBegin>floor", "floor>CollisionBegin>ball"));
}

TEST_F(PhysicsContactTest, BodyFallingThroughATriggerEntersAndLeavesIt) {
  Ball("rock", {0, 4});
  Box("zone", {0, 0}, {4, 1}, true);
  t.StepSeconds(0.5);
  EXPECT_TRUE(log.empty());
  t.StepSeconds(1.5);
  EXPECT_EQ(Count("rock>TriggerBegin>zone"), 1u);
  EXPECT_EQ(Count("zone>TriggerBegin>rock"), 1u);
  EXPECT_EQ(Count("rock>TriggerEnd>zone"), 1u);
  EXPECT_EQ(Count("zone>TriggerEnd>rock"), 1u);
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(PhysicsContactTest, KinematicTriggerMovedOverStaticShapesReportsBothWays) {
  // Box2D alone never pairs a kinematic body with a static one.
  auto& body = Ball("body", {-5, 0}, BodyType::Kinematic);
  body.GetComponent<CircleCollider>()->SetTrigger(true);
  Box("terrain", {0, 0}, {2, 2});
  t.Step(3);
  EXPECT_TRUE(log.empty());
  body.GetTransform().SetPosition({0, 0, 0});
  t.Step(2);
  EXPECT_THAT(log, UnorderedElementsAre("body>TriggerBegin>terrain", "terrain>TriggerBegin>body"));
  log.clear();
  t.Step(10);
  EXPECT_TRUE(log.empty());  // still inside: nothing new
  body.GetTransform().SetPosition({5, 0, 0});
  t.Step(2);
  EXPECT_THAT(log, UnorderedElementsAre("body>TriggerEnd>terrain", "terrain>TriggerEnd>body"));
}

TEST_F(PhysicsContactTest, SolidKinematicAgainstStaticStaysSilent) {
  Ball("body", {0, 0}, BodyType::Kinematic);
  Box("terrain", {0, 0}, {2, 2});
  t.Step(5);
  EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsContactTest, DisablingAColliderEndsItsContactsAndEnablingBeginsThemAgain) {
  auto& body = Ball("hand", {0, 0}, BodyType::Kinematic);
  auto& zone = Box("rock", {0, 0}, {2, 2}, true);
  t.Step(2);
  ASSERT_EQ(log.size(), 2u);
  log.clear();
  body.GetComponent<CircleCollider>()->SetEnabled(false);
  t.Step(2);
  EXPECT_THAT(log, UnorderedElementsAre("hand>TriggerEnd>rock", "rock>TriggerEnd>hand"));
  log.clear();
  t.Step(5);
  EXPECT_TRUE(log.empty());
  body.GetComponent<CircleCollider>()->SetEnabled(true);
  zone.GetComponent<ContactLog>()->SetEnabled(false);  // a disabled listener hears nothing
  t.Step(2);
  EXPECT_THAT(log, UnorderedElementsAre("hand>TriggerBegin>rock"));
}

// Destroys whatever touches it, like a kill area.
struct Killer : Component {
  std::vector<std::string>* log = nullptr;
  void OnTriggerBegin(Collider& other) override {
    log->push_back("kill " + other.GetObject().Name());
    GetEngine().Destroy(other.GetObject());
  }
};

TEST_F(PhysicsContactTest, NoContactHookReachesAnObjectAfterItWasDestroyed) {
  // Three rocks fall into one kill area in the same step; each victim may hear its own begin
  // before the kill, but nothing after it.
  for (int i = 0; i < 3; ++i) Ball(("rock" + std::to_string(i)).c_str(), {i * 1.5f, 2});
  auto& area = t.Create("area");
  area.AddComponent<BoxCollider>(Vec2{10, 1}).SetTrigger(true);
  area.AddComponent<Killer>().log = &log;
  t.StepSeconds(2);
  for (int i = 0; i < 3; ++i) {
    std::string name = "rock" + std::to_string(i);
    auto kill = std::find(log.begin(), log.end(), "kill " + name);
    ASSERT_NE(kill, log.end()) << name;
    for (auto it = kill; it != log.end(); ++it) EXPECT_NE(it->rfind(name + ">", 0), 0u) << *it;
    EXPECT_EQ(t.GetEngine().Find(name), nullptr);
  }
}

TEST_F(PhysicsContactTest, ContactWithAnObjectDestroyedBeforeDeliveryIsSkipped) {
  // Overlapping from the start: the contact begins in the first step, but the rock is destroyed
  // by a fixed update that runs before that step.
  auto& rock = Ball("rock", {0, 0.5f});
  Box("floor", {0, 0}, {4, 1});
  struct DestroyOnFirstStep : Component {
    Ref<SceneObject> target;
    void FixedUpdate() override {
      if (auto* o = target.Get()) GetEngine().Destroy(*o);
    }
  };
  t.Add<DestroyOnFirstStep>("timer").target = &rock;
  t.Step(5);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine::test
