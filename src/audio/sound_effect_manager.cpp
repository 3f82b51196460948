/*
 * Keeps one live manager whose clips and source are copied into statics, so that the static Play
 * methods work without an instance. Awake claims the role, makes the copies and subscribes to the
 * interface's sound requests; both those requests and direct calls end in PlayEffect. OnDestroy
 * releases the clips again.
 */
#include "audio/sound_effect_manager.h"

#include <spdlog/spdlog.h>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "ui/ui_sounds.h"

namespace handhold {

engine::Ref<SoundEffectManager> SoundEffectManager::soundEffectManager;
engine::Ref<engine::AudioSource> SoundEffectManager::EffectsSource;
std::shared_ptr<engine::AudioClip> SoundEffectManager::buttonClick;
std::shared_ptr<engine::AudioClip> SoundEffectManager::upgradeSound;
std::shared_ptr<engine::AudioClip> SoundEffectManager::confirmSound;
std::shared_ptr<engine::AudioClip> SoundEffectManager::purchaseSound;
std::shared_ptr<engine::AudioClip> SoundEffectManager::failSound;
std::shared_ptr<engine::AudioClip> SoundEffectManager::popupMessageSound;

void SoundEffectManager::Awake() {
  // The first manager wins and a duplicate removes its whole object. Returning here also keeps the
  // duplicate from replacing the clips or subscribing, which would play interface sounds twice.
  if (SoundEffectManager* live = soundEffectManager.Get();
      live && live != this && !live->IsDestroyRequested()) {
    GetEngine().Destroy(GetObject());
    return;
  }
  soundEffectManager = this;
  // The underscored members are read once, here. Changing them after the manager has woken does
  // not alter what is played.
  buttonClick = _buttonClick;
  upgradeSound = _upgradeSound;
  confirmSound = _confirmSound;
  purchaseSound = _purchaseSound;
  failSound = _failSound;
  popupMessageSound = _popupMessageSound;
  EffectsSource = GetObject().GetComponent<engine::AudioSource>();
  // The interface asks for its sounds through an event, being below this layer.
  UiSounds::Requested().Subscribe(*this, [](UiSound sound) {
    // Runs without touching the instance, since the Play methods are static. The upgrade sound has
    // no case here; it is played by calling PlayUpgradeSound directly.
    switch (sound) {
      case UiSound::ButtonClick:
        PlayButtonClick();
        break;
      case UiSound::Fail:
        PlayFailSound();
        break;
      case UiSound::Purchase:
        PlayPurchaseSound();
        break;
      case UiSound::Confirm:
        PlayConfirmSound();
        break;
      case UiSound::PopupMessage:
        PlayPopupMessageSound();
        break;
    }
  });
  if (!EffectsSource) {
    spdlog::error("SoundEffectManager on {}: no AudioSource on the object; no effects will play",
                  GetObject().Name());
  }
}

// A rejected duplicate, or an old manager whose successor has already woken, is not the registered
// one and must leave the shared clips alone.
void SoundEffectManager::OnDestroy() {
  // The static copies go with the manager that made them, so no clip outlives the audio device.
  if (soundEffectManager.Get() != this) return;
  buttonClick.reset();
  upgradeSound.reset();
  confirmSound.reset();
  purchaseSound.reset();
  failSound.reset();
  popupMessageSound.reset();
}

// The source is held by a Ref, so once it is gone, or before a manager has woken, the call does
// nothing.
void SoundEffectManager::PlayEffect(const std::shared_ptr<engine::AudioClip>& effect) {
  if (engine::AudioSource* source = EffectsSource.Get()) source->PlayOneShot(effect);
}

void SoundEffectManager::PlayButtonClick() {
  PlayEffect(buttonClick);
}

void SoundEffectManager::PlayUpgradeSound() {
  PlayEffect(upgradeSound);
}

void SoundEffectManager::PlayConfirmSound() {
  PlayEffect(confirmSound);
}

void SoundEffectManager::PlayPurchaseSound() {
  PlayEffect(purchaseSound);
}

void SoundEffectManager::PlayFailSound() {
  PlayEffect(failSound);
}

void SoundEffectManager::PlayPopupMessageSound() {
  PlayEffect(popupMessageSound);
}

}  // namespace handhold
