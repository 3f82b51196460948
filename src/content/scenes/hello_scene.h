// The hello scene (`handhold --scene hello`): the smallest example of how the game is built. A
// `Metronome` component raises an event every second of game time; a `BeatCounter` on another
// object subscribes to it, bound to itself, and logs the beats it hears. Start reading here.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Scene;
}

namespace handhold {

inline constexpr const char* kHelloSceneName = "hello";

class Metronome : public engine::Component {
 public:
  float interval = 1.0f;  // seconds of game time between beats
  engine::Event<int> beat;

 protected:
  void Update() override;

 private:
  float sinceLastBeat_ = 0;
  int beats_ = 0;
};

class BeatCounter : public engine::Component {
 public:
  engine::Ref<Metronome> metronome;
  int heard = 0;

 protected:
  void Start() override;

 private:
  void OnBeat(int beat);
};

void BuildHelloScene(engine::Scene& scene);

}  // namespace handhold
