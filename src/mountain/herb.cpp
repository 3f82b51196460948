/*
 * Gives the climber stamina or health on the first touch, then bursts and despawns. Init picks the
 * kind and refreshes the look, while the strength is fixed once in Awake.
 */
#include "mountain/herb.h"

#include "audio/sound_effect_manager.h"
#include "climber/player_character.h"
#include "core/main.h"
#include "engine/render/sprite_renderer.h"
#include "mountain/game_manager.h"

namespace handhold {

void Herb::Awake() {
  DespawningPickup::Awake();
  const Main* main = Main::instance.Get();
  // Level 1 divides by 1 and keeps the full 0.4; level 11 divides by 2, leaving 0.2.
  if (main != nullptr && main->currentGameMode == GameMode::Infinite)
    restorePercent /= 1 + (GameManager::difficultyLevel - 1) / 10;
}

void Herb::Init(bool stamina) {
  staminaHerb = stamina;
  SetAppearance();
}

void Herb::SetAppearance() {
  engine::SpriteRenderer* sprite = spriteRenderer.Get();
  if (sprite == nullptr) return;
  sprite->color = Colour();
  const engine::TextureHandle& picture = staminaHerb ? staminaPicture : healthPicture;
  if (picture.Valid()) sprite->sprite = picture;
}

void Herb::Collided(PlayerCharacter& player) {
  // This check and the disabled collider keep one herb from restoring twice.
  if (despawning) return;
  DisableCollider();
  if (staminaHerb) {
    player.RestoreStamina(restorePercent);
  } else {
    player.RestoreHealthPercent(restorePercent);
  }
  const engine::Color colour = Colour();
  SpawnCollideEffect(&colour);
  SoundEffectManager::PlayEffect(collectionSound);
  StartDespawn();
}

}  // namespace handhold
