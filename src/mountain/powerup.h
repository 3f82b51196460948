// Powerup: the pickup of one kind of powerup, three nested rings turning in the kind's colour
// pair. Touching it starts the powerup for `duration` seconds through the climber's run
// controller, with a burst in the outer ring's colour.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "mountain/despawning_pickup.h"
#include "mountain/powerup_type.h"

namespace engine {
class AudioClip;
class SpriteRenderer;
}  // namespace engine

namespace handhold {

class Powerup : public DespawningPickup {
 public:
  PowerupType powerupType = PowerupType::CoinBoost;
  std::shared_ptr<engine::AudioClip> collectionSound;
  // The three rings, children of the pickup; each turns its own object.
  engine::Ref<engine::SpriteRenderer> outerSprite;
  engine::Ref<engine::SpriteRenderer> innerSprite;
  engine::Ref<engine::SpriteRenderer> innererSprite;
  // Degrees per second of the outer ring; the inner ones turn against it.
  float rotationSpeed = 60;
  float duration = 0;

  void Init(PowerupType type);
  // Tints the rings and sets the duration for powerupType.
  virtual void SetAppearanceAndDuration();
  void Collided(PlayerCharacter& player) override;

 protected:
  void Update() override;

 private:
  // Turns a ring's picture about the view axis.
  static void Turn(const engine::Ref<engine::SpriteRenderer>& ring, float degrees);
};

}  // namespace handhold
