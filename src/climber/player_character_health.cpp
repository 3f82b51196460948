// The climber's health: damage, healing, stamina top-ups.
#include <algorithm>

#include "climber/player_character.h"

namespace handhold {

void PlayerCharacter::RaiseHealthChanged() {
  healthChanged.Raise(currentHealth / maxHealth);
}

void PlayerCharacter::DoDamage(float damageToDeal) {
  if (!RunActive()) return;
  // Invulnerability stops hurt, never healing.
  if (damageToDeal > 0 && powerup_InvulnerabiityActive) return;
  currentHealth = std::clamp(currentHealth - damageToDeal, 0.0f, maxHealth);
  RaiseHealthChanged();
  if (currentHealth == 0) PlayerDead();
  // A hit also shakes the camera (CinemachineShake.ShakeCamera(0.4, 3)), flashes the screen
  // (ScreenFlash.FlashCamera for 0.15 s) and plays one of hurtSounds; those calls go here once
  // the camera shake, the screen flash and the audio manager exist.
  SetMouthSprite();
}

void PlayerCharacter::RestoreHealthPercent(float healthPercentToRestore) {
  currentHealth = std::clamp(currentHealth + maxHealth * healthPercentToRestore, 0.0f, maxHealth);
  RaiseHealthChanged();
}

void PlayerCharacter::RestoreStamina(float staminaPercentToRestore) {
  currentStamina =
      std::clamp(currentStamina + maxStamina * staminaPercentToRestore, 0.0f, maxStamina);
}

}  // namespace handhold
