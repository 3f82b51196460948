/*
 * Turns frame time into numbered beats and sends them through an event to a listener on another
 * object, whose metronome reference must be set before its Start, or it subscribes to nothing.
 */
#include "content/scenes/hello_scene.h"

#include <spdlog/spdlog.h>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace handhold {

void Metronome::Update() {
  sinceLastBeat_ += GetTime().DeltaTime();
  if (sinceLastBeat_ < interval) return;
  // Subtracting keeps the remainder: a beat at 1.03 seconds leaves 0.03 towards the next, so late
  // frames don't add up.
  sinceLastBeat_ -= interval;
  beat.Raise(++beats_);
}

void BeatCounter::Start() {
  // Bound to this component: if the counter is destroyed first, the metronome never calls it again.
  if (Metronome* m = metronome.Get()) m->beat.Subscribe(this, &BeatCounter::OnBeat);
}

void BeatCounter::OnBeat(int beat) {
  ++heard;
  spdlog::info("beat {} heard by {}", beat, GetObject().Name());
}

void BuildHelloScene(engine::Scene& scene) {
  engine::SceneObject& clock = scene.CreateObject("Metronome");
  Metronome& metronome = clock.AddComponent<Metronome>();
  engine::SceneObject& listener = scene.CreateObject("Listener");
  listener.AddComponent<BeatCounter>().metronome = engine::Ref<Metronome>(&metronome);
}

}  // namespace handhold
