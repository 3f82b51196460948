/*
 * Forwards button events to the static sounds of SoundEffectManager, so a button can bind to a
 * component on an object and needs no reference to the manager.
 */
#include "audio/button_sound_effect.h"

#include "audio/sound_effect_manager.h"

namespace handhold {

void ButtonSoundEffect::PlayClick() {
  SoundEffectManager::PlayButtonClick();
}

void ButtonSoundEffect::PlayUpgrade() {
  SoundEffectManager::PlayUpgradeSound();
}

void ButtonSoundEffect::PlayConfirm() {
  SoundEffectManager::PlayConfirmSound();
}

void ButtonSoundEffect::PlayPurchase() {
  SoundEffectManager::PlayPurchaseSound();
}

void ButtonSoundEffect::PlayFail() {
  SoundEffectManager::PlayFailSound();
}

}  // namespace handhold
