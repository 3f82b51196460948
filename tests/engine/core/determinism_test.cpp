/*
 * Plays the same input script into two freshly built physics scenes and expects equal state hashes
 * after 10000 ticks, then shifts the script by one tick and expects a different hash. The scene
 * mixes falling rocks, triggers, springs, touch movement and objects destroyed and created on the
 * way, so an order or value that varies between runs has many chances to reach the hash.
 * Randomness comes from one seeded generator per run, which makes the order of its draws part of
 * the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/spring_joint.h"
#include "support/test_engine.h"

namespace engine::test {
namespace {

// A tiny fixed generator so the scene is the same on every run.
struct Lcg {
  uint32_t state;
  float Next(float lo, float hi) {
    // Unsigned arithmetic wraps, so the sequence is well defined. Dropping the low 8 bits leaves
    // 24, which a float holds exactly, and dividing by 2^24 gives a fraction from 0 to just below
    // 1.
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state >> 8) / 16777216.0f;
  }
};

// Follows finger 0 sideways and drifts up, like a climber driven by touches.
struct Mover : Component {
  void Update() override {
    Input& in = GetEngine().System<Input>();
    Vec3 p = GetTransform().Position();
    float x = p.x;
    if (in.TouchCount() > 0) x += in.GetTouch(0).deltaPosition.x * 0.01f;
    GetTransform().SetPosition({x, p.y + 0.5f * GetTime().DeltaTime(), p.z});
  }
};

// Replaces every rock it touches with a new one from the template, up where they fall from.
struct Catcher : Component {
  int caught = 0;
  void OnTriggerBegin(Collider& other) override {
    // The climber's trigger can also meet other colliders, and those must stay.
    if (other.GetObject().Name() != "Rock") return;
    ++caught;
    Vec3 p = other.GetTransform().Position();
    GetEngine().Destroy(other.GetObject());
    // The new rock appears on the other side at half the distance: one caught at x = 4 comes back
    // at x = -2, y = 25.
    GetEngine().Instantiate("Rock", nullptr, Vec3{-p.x * 0.5f, 25, 0});
  }
};

// Pushes every rock up on Space, and spins them on F1.
struct Pusher : Component {
  void Update() override {
    Input& in = GetEngine().System<Input>();
    if (!in.GetKeyDown(Key::Space) && !in.GetKeyDown(Key::F1)) return;
    bool spin = in.GetKeyDown(Key::F1);
    for (RigidBody* rb : GetEngine().FindComponents<RigidBody>()) {
      // Leaves out the kinematic climber, which Mover positions itself.
      if (rb->Type() != BodyType::Dynamic) continue;
      spin ? rb->AddTorque(3, ForceMode::Impulse) : rb->AddForce({0.5f, 6}, ForceMode::Impulse);
    }
  }
};

uint64_t RunScene(const std::string& script, int ticks, int* caughtOut = nullptr) {
  TestEngine t;
  Engine& e = t.GetEngine();
  Lcg rng{12345};
  // The template shares rng by reference with the placement loop, and rocks respawned by Catcher
  // draw from it too. A catch that happens in a different order therefore changes the rocks that
  // follow, which magnifies small differences.
  e.Templates().Register("Rock", [&rng](SceneObject& root) {
    auto& rb = root.AddComponent<RigidBody>();
    rb.SetGravityScale(rng.Next(0.5f, 1.5f));
    // The cast truncates a value from 0 to just below 3, giving kinds 0, 1 and 2.
    int kind = static_cast<int>(rng.Next(0, 3));
    float size = rng.Next(0.3f, 1.0f);
    if (kind == 0) {
      root.AddComponent<CircleCollider>(size).SetBounciness(0.3f);
    } else if (kind == 1) {
      root.AddComponent<BoxCollider>(Vec2{size, size * 1.5f});
    } else {
      root.AddComponent<PolygonCollider>(
          std::vector<Vec2>{{-size, -size}, {size, -size}, {size * 0.2f, size}});
    }
    root.GetTransform().SetRotation(rng.Next(0, 360));
  });
  auto& floor = e.CreateObject("Floor");
  floor.AddComponent<BoxCollider>(Vec2{40, 1});
  for (float x : {-12.0f, 12.0f}) {
    auto& wall = e.CreateObject("Wall");
    wall.GetTransform().SetPosition({x, 10, 0});
    wall.AddComponent<BoxCollider>(Vec2{1, 30});
  }
  for (int i = 0; i < 30; ++i) {
    // Braces guarantee that x is drawn before y; with parentheses the compiler could choose the
    // order and the scene would depend on it.
    e.Instantiate("Rock", nullptr, Vec3{rng.Next(-10, 10), rng.Next(2, 20), 0});
  }
  auto& climber = e.CreateObject("Climber");
  climber.GetTransform().SetPosition({0, 3, 0});
  auto& climberBody = climber.AddComponent<RigidBody>(BodyType::Kinematic);
  climber.AddComponent<BoxCollider>(Vec2{2, 2}).SetTrigger(true);
  climber.AddComponent<Mover>();
  auto& catcher = climber.AddComponent<Catcher>();
  for (float side : {-0.4f, 0.4f}) {
    auto& eye = e.CreateObject("Eye", &climber);
    eye.GetTransform().SetLocalPosition({side, 0.5f, -1});
    eye.AddComponent<RigidBody>().SetGravityScale(0.2f);
    eye.AddComponent<CircleCollider>(0.1f).SetCollisionFilter(0x0002, 0x0002);
    auto& spring = eye.AddComponent<SpringJoint>();
    spring.SetConnectedBody(climberBody);
    spring.SetConnectedAnchor({side, 0.5f});
  }
  e.CreateObject("Pusher").AddComponent<Pusher>();

  InputScriptParse parsed = ParseInputScript(script);
  // ASSERT_TRUE would not compile here, as it needs a function returning void.
  EXPECT_TRUE(parsed.Ok());
  t.GetInput().PlayScript(std::move(parsed.script));
  t.Step(ticks);
  if (caughtOut) *caughtOut = catcher.caught;
  return e.HashState();
}

std::string Script(int pushTick) {
  std::string s;
  // Starting at 100, the rounds begin at 100, 800 and so on up to 9900. The last touch move, touch
  // up and F1 fall beyond a run of 10000 ticks and have no effect.
  for (int tick = pushTick; tick < 10000; tick += 700) {
    s += std::to_string(tick) + " key press Space\n";
    s += std::to_string(tick + 100) + " touch down 0 500 500\n";
    s += std::to_string(tick + 160) + " touch move 0 900 500\n";
    s += std::to_string(tick + 220) + " touch up 0 200 500\n";
    s += std::to_string(tick + 350) + " key press F1\n";
  }
  return s;
}

TEST(DeterminismTest, ScriptedPhysicsSceneHashesTheSameAfterTenThousandTicks) {
  int caught = 0;
  uint64_t first = RunScene(Script(100), 10000, &caught);
  EXPECT_GT(caught, 0);  // the scene does exercise triggers, destruction and templates
  EXPECT_EQ(first, RunScene(Script(100), 10000));
  // A change of one input tick changes the outcome.
  EXPECT_NE(first, RunScene(Script(101), 10000));
}

}  // namespace
}  // namespace engine::test
