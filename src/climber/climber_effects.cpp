/*
 * Eases the look object's scale between a stretched and a normal shape, and switches the trail and
 * dust emitters to match. FlingStarted and FlingEnded both go through ScaleLookTo, and FlingEnded
 * may be called with no fling under way.
 */
#include "climber/climber_effects.h"

#include "engine/core/scene_object.h"
#include "engine/render/particle_system.h"
#include "engine/tween/transform_tweens.h"

namespace handhold {

namespace {

constexpr float kStretchWidth = 0.85f;
constexpr float kStretchHeight = 1.2f;
constexpr float kStretchSeconds = 0.12f;
constexpr float kSettleSeconds = 0.18f;
constexpr int kDustPuffsPerHand = 4;

}  // namespace

void ClimberEffects::ScaleLookTo(float width, float height, float seconds) {
  engine::SceneObject* b = look.Get();
  if (b == nullptr) return;
  // Two tweens would fight over the same scale, so a fling that ends mid-stretch kills the running
  // one first.
  if (stretch) stretch->Kill();
  stretch = engine::TweenLocalScale(b->GetTransform(), engine::Vec3{width, height, 1}, seconds);
}

void ClimberEffects::FlingStarted() {
  ScaleLookTo(kStretchWidth, kStretchHeight, kStretchSeconds);
  if (engine::ParticleSystem* trail = flingTrail.Get()) trail->Play();
}

void ClimberEffects::FlingEnded() {
  ScaleLookTo(1, 1, kSettleSeconds);
  if (engine::ParticleSystem* trail = flingTrail.Get()) trail->Stop();
}

void ClimberEffects::Slipped() {
  for (engine::ParticleSystem* dust : {leftHandDust.Get(), rightHandDust.Get()}) {
    if (dust != nullptr) dust->Emit(kDustPuffsPerHand);
  }
}

}  // namespace handhold
