/*
 * Pays a touched coin into the run's pickup total once, then plays its burst and sound and leaves
 * the base class to shrink it.
 */
#include "mountain/coin.h"

#include "audio/sound_effect_manager.h"
#include "climber/player_character.h"
#include "mountain/game_manager.h"

namespace handhold {

bool Coin::powerup_CoinBoostActive = false;

namespace {
constexpr int kCoinBoostMultiplier = 3;
}  // namespace

void Coin::Collided(PlayerCharacter& player) {
  if (despawning) return;
  DisableCollider();
  // A coin of value 2 adds 6 while the boost runs and 2 otherwise.
  if (GameManager* gameManager = GameManager::Of(player))
    gameManager->coinsCollectedFromPickups +=
        powerup_CoinBoostActive ? kCoinBoostMultiplier * value : value;
  SpawnCollideEffect();
  SoundEffectManager::PlayEffect(collectionSound);
  StartDespawn();
}

}  // namespace handhold
