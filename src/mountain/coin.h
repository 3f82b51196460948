// Coin: a pickup worth `value` coins to the run (three times as much while CoinBoost runs), with a
// burst and a ping, then it shrinks away.
#pragma once

#include <memory>

#include "mountain/despawning_pickup.h"

namespace engine {
class AudioClip;
}

namespace handhold {

class Coin : public DespawningPickup {
 public:
  int value = 1;
  std::shared_ptr<engine::AudioClip> collectionSound;
  // Set and cleared by the run controller while the CoinBoost powerup runs; lasts across scenes.
  static bool powerup_CoinBoostActive;

  void Collided(PlayerCharacter& player) override;
};

}  // namespace handhold
