// SoundEffectManager: plays one-shot sound effects through one shared effects source, from
// anywhere, through static operations. Sounds overlap and are not scaled; they play whatever the
// game's time scale, so a paused game still clicks. With no manager alive nothing plays.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
}

namespace handhold {

class SoundEffectManager : public engine::Component {
 public:
  // The interface sounds, set on the object before it wakes.
  std::shared_ptr<engine::AudioClip> _buttonClick;
  std::shared_ptr<engine::AudioClip> _upgradeSound;
  std::shared_ptr<engine::AudioClip> _confirmSound;
  std::shared_ptr<engine::AudioClip> _purchaseSound;
  std::shared_ptr<engine::AudioClip> _failSound;
  std::shared_ptr<engine::AudioClip> _popupMessageSound;

  static engine::Ref<SoundEffectManager> soundEffectManager;
  static engine::Ref<engine::AudioSource> EffectsSource;
  static std::shared_ptr<engine::AudioClip> buttonClick;
  static std::shared_ptr<engine::AudioClip> upgradeSound;
  static std::shared_ptr<engine::AudioClip> confirmSound;
  static std::shared_ptr<engine::AudioClip> purchaseSound;
  static std::shared_ptr<engine::AudioClip> failSound;
  static std::shared_ptr<engine::AudioClip> popupMessageSound;

  static void PlayEffect(const std::shared_ptr<engine::AudioClip>& effect);
  static void PlayButtonClick();
  static void PlayUpgradeSound();
  static void PlayConfirmSound();
  static void PlayPurchaseSound();
  static void PlayFailSound();
  static void PlayPopupMessageSound();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace handhold
