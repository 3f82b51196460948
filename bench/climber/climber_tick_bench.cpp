// Cost of one tick of a game scene with the climber climbing hand over hand: a finger drags one
// hand up on each half of the screen in turn, so every tick pays for input, swipe tracking, the
// controller, the climber's update and its timers, the fling curves, the physics step of its
// bodies and eyes, and the speedometer. Nothing is drawn.
#include <benchmark/benchmark.h>

#include "climber/climber_builder.h"
#include "climber/player_character.h"
#include "climber/player_controller.h"
#include "climber/swipe_input_manager.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "mountain/game_manager.h"

namespace handhold {
namespace {

// One stroke: land, drag down 24 pixels (a fifth of a unit) a tick, lift.
constexpr int kStrokeTicks = 20;

struct ClimbingScene {
  engine::Engine engine;
  PlayerCharacter* climber = nullptr;
  int tick = 0;

  ClimbingScene() {
    engine.CreateObject("Main Camera").AddComponent<engine::Camera>().orthographicSize = 8;
    engine::SceneObject& runObject = engine.CreateObject("GameManager");
    runObject.SetActive(false);  // the run itself is all the climber needs
    GameManager& run = runObject.AddComponent<GameManager>();
    run.gameActive = true;
    climber = &BuildClimber(engine);
    climber->gameManager = &run;
    // Enough stamina to climb for ever.
    climber->powerup_StaminaRegenActive = true;
    engine::SceneObject& controls = engine.CreateObject("Controls");
    controls.AddComponent<SwipeInputManager>();
    controls.AddComponent<PlayerController>();
    engine.Tick();
  }

  void Step() {
    engine::Input& input = engine.System<engine::Input>();
    const int phase = tick % kStrokeTicks;
    const float x = (tick / kStrokeTicks) % 2 == 0 ? 800.0f : 280.0f;
    const float y = 1200.0f - 24.0f * static_cast<float>(phase);
    if (phase == 0) {
      input.Queue(engine::InputEvent::TouchDown(0, {x, y}));
    } else if (phase == kStrokeTicks - 1) {
      input.Queue(engine::InputEvent::TouchUp(0, {x, y}));
    } else {
      input.Queue(engine::InputEvent::TouchMove(0, {x, y}));
    }
    engine.Tick();
    ++tick;
  }
};

void BM_ClimbingTick(benchmark::State& state) {
  ClimbingScene scene;
  for (int i = 0; i < 600; ++i) scene.Step();  // settle into the rhythm
  const float startHeight = scene.climber->climbedHeight;
  for (auto _ : state) scene.Step();
  state.counters["metres_per_tick"] =
      (scene.climber->climbedHeight - startHeight) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ClimbingTick)->Unit(benchmark::kMicrosecond);

void BM_FlingingTick(benchmark::State& state) {
  ClimbingScene scene;
  for (auto _ : state) {
    if (!scene.climber->currentlyFlinging) {
      scene.climber->flingReady = true;
      scene.climber->GetTransform().SetPosition({0, 1000, 0});
      scene.climber->climbedHeight = 1000;
      scene.climber->Fling();
    }
    scene.engine.Tick();
  }
}
BENCHMARK(BM_FlingingTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace handhold

BENCHMARK_MAIN();
