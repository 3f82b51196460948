// TestEngine: the harness every engine and game test builds on. It owns a headless engine (no
// window, fixed ticks), captures the log, and offers short ways to build objects, register scenes
// and templates, step ticks and inject touches and keys.
//
//   TestEngine t;
//   auto& climber = t.Add<Climber>("Climber");
//   t.TouchDown(0, {800, 400});
//   t.Step(10);
//   EXPECT_TRUE(t.Log().Contains("SLIP!"));
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/log/log_capture.h"

namespace engine::test {

class TestEngine {
 public:
  TestEngine();
  ~TestEngine();

  Engine& GetEngine() { return *engine_; }
  Input& GetInput() { return engine_->System<Input>(); }
  const LogCapture& Log() const { return *log_; }
  LogCapture& Log() { return *log_; }

  // Runs n ticks.
  void Step(int ticks = 1);
  // Runs ticks until pred holds or maxTicks have run; returns whether it held.
  template <class Pred>
  bool StepUntil(Pred pred, int maxTicks) {
    for (int i = 0; i < maxTicks; ++i) {
      if (pred()) return true;
      Step();
    }
    return pred();
  }
  // Runs the ticks that make up `seconds` of game time at time scale 1 (rounded to whole ticks).
  void StepSeconds(double seconds);

  SceneObject& Create(std::string name, SceneObject* parent = nullptr) {
    return engine_->CreateObject(std::move(name), parent);
  }
  // A new object carrying one component of type T.
  template <class T, class... Args>
  T& Add(std::string name, Args&&... args) {
    return Create(std::move(name)).AddComponent<T>(std::forward<Args>(args)...);
  }

  // Input for the next tick, in pixels with the origin at the bottom left.
  void TouchDown(int finger, Vec2 p) { GetInput().Queue(InputEvent::TouchDown(finger, p)); }
  void TouchMove(int finger, Vec2 p) { GetInput().Queue(InputEvent::TouchMove(finger, p)); }
  void TouchUp(int finger, Vec2 p) { GetInput().Queue(InputEvent::TouchUp(finger, p)); }
  void KeyDown(Key key) { GetInput().Queue(InputEvent::KeyDown(key)); }
  void KeyUp(Key key) { GetInput().Queue(InputEvent::KeyUp(key)); }
  // Down on the next tick, up on the one after.
  void PressKey(Key key) {
    KeyDown(key);
    KeyUp(key);
  }

 private:
  std::unique_ptr<LogCapture> log_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine::test
