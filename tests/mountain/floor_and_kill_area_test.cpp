// The fixed pieces of the face: the floor sends a falling climber back to its start, a kill area
// removes whatever drifts into it.
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "mountain/floor.h"
#include "mountain/kill_area.h"
#include "support/run_fixture.h"

namespace handhold {
namespace {

using FloorAndKillAreaTest = test::RunFixture;

// Places a trigger box 20 wide and 2 high. A Static area gets a collider and no body; the other
// types get a body of their own, added before the collider.
engine::SceneObject& AddTriggerArea(engine::test::TestEngine& t, const char* name, engine::Vec3 at,
                                    engine::BodyType type) {
  engine::SceneObject& area = t.Create(name);
  area.GetTransform().SetPosition(at);
  if (type != engine::BodyType::Static) area.AddComponent<engine::RigidBody>(type);
  area.AddComponent<engine::BoxCollider>(engine::Vec2{20, 2}).SetTrigger(true);
  return area;
}

TEST_F(FloorAndKillAreaTest, AClimberDroppingIntoTheFloorIsBackAtItsStart) {
  Begin(GameMode::Infinite);
  AddTriggerArea(t, "Floor", {0, -10, 0}, engine::BodyType::Static).AddComponent<Floor>();
  t.Step(3);
  // A height other than 0, so that the reset below can be seen.
  pc->climbedHeight = 7;
  const engine::Vec3 start = pc->startPos;
  // A slip carries the climber down onto the floor.
  pc->GetTransform().SetPosition({0, -9.5f, 0});
  // The climber was put half a unit above the floor's centre, inside its trigger, so a tenth of a
  // second is enough for the contact and the return.
  t.StepSeconds(0.1);
  EXPECT_EQ(pc->GetTransform().Position().y, start.y);
  EXPECT_EQ(pc->climbedHeight, 0);
}

TEST_F(FloorAndKillAreaTest, AKillAreaRemovesWhatFallsIntoItAndNothingElse) {
  Begin(GameMode::Infinite);
  AddTriggerArea(t, "KillArea", {0, -10, 0}, engine::BodyType::Kinematic).AddComponent<KillArea>();
  engine::SceneObject& rock = t.Create("Rock");
  rock.GetTransform().SetPosition({0, -6, 0});
  rock.AddComponent<engine::RigidBody>(engine::BodyType::Dynamic);
  rock.AddComponent<engine::BoxCollider>(engine::Vec2{1, 1});
  // The ledge has no body and so does not fall; it stands 6 to the side of the rock's path and 10
  // above the area.
  engine::SceneObject& ledge = t.Create("Ledge");
  ledge.GetTransform().SetPosition({6, 0, 0});
  ledge.AddComponent<engine::BoxCollider>(engine::Vec2{1, 1});
  // These turn false once their object is destroyed, so the outcome can be asked after the rock is
  // gone.
  const engine::Ref<engine::SceneObject> rockRef(rock), ledgeRef(ledge);
  EXPECT_TRUE(t.StepUntil([&] { return !rockRef; }, 120)) << "the rock falls in and goes";
  EXPECT_TRUE(ledgeRef) << "out of the area, untouched";
}

}  // namespace
}  // namespace handhold
