/*
 * Shrinks an object to nothing and then destroys it, for the hazards and pickups that derive from
 * it. StartDespawn sets the state that Update reads through DespawnStep each frame, so a derived
 * class that overrides Update must still call DespawnStep.
 */
#include "mountain/despawning_pickup.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/color.h"
#include "engine/render/particle_system.h"

namespace handhold {

void DespawningPickup::Awake() {
  myCollider = GetObject().GetComponent<engine::Collider>();
}

void DespawningPickup::Update() {
  DespawnStep();
}

void DespawningPickup::DisableCollider() {
  if (engine::Collider* collider = myCollider.Get()) collider->SetEnabled(false);
}

void DespawningPickup::StartDespawn() {
  DisableCollider();
  // Each step scales from this stored size, not from the current one, which keeps the shrink
  // linear.
  startSize = GetTransform().LocalScale();
  despawning = true;
}

void DespawningPickup::DespawnStep() {
  if (!despawning) return;
  if (despawnTimeCounted < despawnTime) {
    // With 0.05 of 0.2 seconds counted, t is 0.25 and three quarters of the size remain. A
    // despawnTime of 0 never reaches this division.
    const float t = std::clamp(despawnTimeCounted / despawnTime, 0.0f, 1.0f);
    GetTransform().SetLocalScale(startSize * (1.0f - t));
    despawnTimeCounted += GetTime().DeltaTime();
  } else {
    GetEngine().Destroy(GetObject());
  }
}

engine::SceneObject* DespawningPickup::SpawnCollideEffect(const engine::Color* particleColour) {
  if (!collideEffectPrefab.Valid()) return nullptr;
  engine::SceneObject* effect =
      GetEngine().Instantiate(collideEffectPrefab, nullptr, GetTransform().Position());
  if (effect == nullptr || particleColour == nullptr) return effect;
  for (engine::ParticleSystem* particles :
       effect->GetComponentsInChildren<engine::ParticleSystem>())
    particles->settings.startColor = *particleColour;
  return effect;
}

}  // namespace handhold
