/*
 * Plays the particles at the start, animates the ring by age, and destroys its own object when
 * both have finished.
 */
#include "mountain/burst_effect.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace handhold {

void BurstEffect::Start() {
  engine::ParticleSystem* p = particles.Get();
  if (p != nullptr) {
    p->Play();
    // The ring takes the colour whoever created the burst gave its particles.
    if (engine::SpriteRenderer* r = ring.Get()) r->color = p->settings.startColor;
  }
}

void BurstEffect::Update() {
  age += GetTime().DeltaTime();
  // With the default fields, an age of 0.1 gives t = 0.4, scale 0.76 and opacity 0.6.
  const float t = std::clamp(age / ringSeconds, 0.0f, 1.0f);
  if (engine::SpriteRenderer* r = ring.Get()) {
    const float scale = ringStartScale + (ringEndScale - ringStartScale) * t;
    r->GetTransform().SetLocalScale({scale, scale, 1});
    r->color.a = 1 - t;
  }
  const engine::ParticleSystem* p = particles.Get();
  // Either may outlast the other, so both must be over; without particles the ring's time alone
  // decides.
  if (t >= 1 && (p == nullptr || !p->IsAlive())) GetEngine().Destroy(GetObject());
}

}  // namespace handhold
