// The climber's health: damage, healing, stamina top-ups.
#include <algorithm>

#include "audio/sound_effect_manager.h"
#include "climber/player_character.h"
#include "scenery/cinemachine_shake.h"
#include "scenery/screen_flash.h"

namespace handhold {

namespace {

constexpr float kHitShakeSeconds = 0.4f;
constexpr float kHitShakeAmount = 3;
constexpr float kHitFlashSeconds = 0.15f;

}  // namespace

void PlayerCharacter::RaiseHealthChanged() {
  healthChanged.Raise(currentHealth / maxHealth);
}

void PlayerCharacter::DoDamage(float damageToDeal) {
  if (!RunActive()) return;
  // Invulnerability stops hurt, never healing.
  if (damageToDeal > 0 && powerup_InvulnerabiityActive) return;
  // Clamping lands a fatal hit on exactly 0, which the equality test below relies on: 30 health
  // minus 50 gives 0, not -20. Negative damage raises health and stops at maxHealth.
  currentHealth = std::clamp(currentHealth - damageToDeal, 0.0f, maxHealth);
  RaiseHealthChanged();
  if (currentHealth == 0) PlayerDead();
  if (damageToDeal > 0) {
    CinemachineShake::ShakeCamera(kHitShakeSeconds, kHitShakeAmount);
    ScreenFlash::FlashCamera(std::nullopt, kHitFlashSeconds);
    if (!hurtSounds.empty()) {
      // The empty check matters because size() - 1 on an empty list would wrap round to a huge
      // index.
      auto pick = std::uniform_int_distribution<size_t>(0, hurtSounds.size() - 1);
      SoundEffectManager::PlayEffect(hurtSounds[pick(hurtSoundRandom)]);
    }
  }
  SetMouthSprite();
}

void PlayerCharacter::RestoreHealthPercent(float healthPercentToRestore) {
  // The argument is a fraction of maxHealth, so 0.25 adds 30 when the maximum is 120; with 110
  // left the clamp stops the sum at 120.
  currentHealth = std::clamp(currentHealth + maxHealth * healthPercentToRestore, 0.0f, maxHealth);
  RaiseHealthChanged();
}

void PlayerCharacter::RestoreStamina(float staminaPercentToRestore) {
  currentStamina =
      std::clamp(currentStamina + maxStamina * staminaPercentToRestore, 0.0f, maxStamina);
}

}  // namespace handhold
