// DespawningPickup: what every hazard and pickup on the face shares. Touching the climber acts
// once: the collider goes off, a burst appears and the object shrinks to nothing over despawnTime
// before it is destroyed. DamagingObject, Coin, Herb and Powerup build on it.
#pragma once

#include "climber/i_collide_with_player.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template_registry.h"
#include "engine/core/vec3.h"

namespace engine {
class Collider;
class SceneObject;
struct Color;
}  // namespace engine

namespace handhold {

class DespawningPickup : public engine::Component, public ICollideWithPlayer {
 public:
  // The scale the object had when it began to shrink.
  engine::Vec3 startSize{1, 1, 1};
  bool despawning = false;
  float despawnTime = 0.2f;
  float despawnTimeCounted = 0;
  // Fetched when the object wakes.
  engine::Ref<engine::Collider> myCollider;
  // The burst shown where the climber touched the object.
  engine::TemplateHandle collideEffectPrefab;

 protected:
  void Awake() override;
  void Update() override;

  // Contacts Box2D found in the same step as the first still arrive after the collider went off
  // (the body and a clasping hand touching at once), so Collided refuses while despawning.
  // Collider off, so the object can act only once, then the shrink begins.
  void StartDespawn();
  // One frame of the shrink; destroys the object once it is over.
  void DespawnStep();
  // The burst at the object's position; with a colour, its particles start in that colour.
  engine::SceneObject* SpawnCollideEffect(const engine::Color* particleColour = nullptr);
  void DisableCollider();
};

}  // namespace handhold
