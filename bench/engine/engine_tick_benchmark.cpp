// One engine tick of a scene shaped like a busy climb: 50 falling bodies (rocks and pickups with
// colliders) bouncing off ledges and recycled to the top when they fall out, and 200 components
// in all, half of them updating every tick.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"

namespace {

using namespace engine;

// Puts its rock back at the top once it has fallen past the bottom.
struct Recycler : Component {
  float topY = 30;
  void Update() override {
    Vec3 p = GetTransform().Position();
    if (p.y < -20) GetTransform().SetPosition({p.x * -0.7f, topY, p.z});
  }
};

// Spins a ring, like a pickup's picture.
struct Spinner : Component {
  void Update() override {
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() + 60 * GetTime().DeltaTime());
  }
};

void BM_EngineTick(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  Engine engine;
  for (int i = 0; i < 8; ++i) {
    auto& ledge = engine.CreateObject("Ledge");
    ledge.GetTransform().SetPosition({(i % 2 ? 3.0f : -3.0f), 20.0f - 5.0f * i, 0});
    ledge.GetTransform().SetRotation(i % 2 ? 20.0f : -20.0f);
    ledge.AddComponent<BoxCollider>(Vec2{6, 0.5f});
  }
  for (int i = 0; i < 50; ++i) {
    auto& rock = engine.CreateObject("Rock");
    rock.GetTransform().SetPosition({-8.0f + 0.33f * i, 10.0f + 0.5f * i, 0});
    rock.AddComponent<RigidBody>();
    if (i % 2) {
      rock.AddComponent<CircleCollider>(0.4f).SetBounciness(0.4f);
    } else {
      rock.AddComponent<BoxCollider>(Vec2{0.6f, 0.6f});
    }
    rock.AddComponent<Recycler>();
    auto& ring = engine.CreateObject("Ring", &rock);
    ring.AddComponent<Spinner>();
  }
  // Warm up past the first fall so contacts and recycling are in full swing.
  for (int i = 0; i < 600; ++i) engine.Tick();
  for (auto _ : state) engine.Tick();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EngineTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
