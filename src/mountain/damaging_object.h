// DamagingObject: a falling rock, or the part of a bird that hurts. Touching the climber deals
// damageToDeal once, with a burst and the impact sound, then the object shrinks away. In the
// endless climb the damage (and a falling rock's gravity) grow with the difficulty.
#pragma once

#include <memory>

#include "mountain/despawning_pickup.h"

namespace engine {
class AudioClip;
}

namespace handhold {

class DamagingObject : public DespawningPickup {
 public:
  // Template settings.
  float baseDamageToDeal = 10;
  float baseGravityScale = 0.7f;
  std::shared_ptr<engine::AudioClip> impactSound;
  // The object starts at an angle drawn from the main seeded generator.
  bool allowRandomRotation = false;

  // Set when the object wakes, from the base and the difficulty.
  float damageToDeal = 10;

  void Collided(PlayerCharacter& player) override;
  // The ReduceObstacles powerup: shrinks away without hurting, bursting or sounding.
  void RemoveViaPowerup();

  // Difficulty factors of the endless climb, for difficulty level d.
  static float DamageFactor(float d) { return 1 + (d - 1) / 3; }
  static float GravityScaleFor(float baseGravityScale, float d);

 protected:
  void Awake() override;
};

}  // namespace handhold
