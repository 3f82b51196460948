// ButtonSoundEffect: the standard interface sounds for a button to bind to its events.
#pragma once

#include "engine/core/component.h"

namespace handhold {

class ButtonSoundEffect : public engine::Component {
 public:
  void PlayClick();
  void PlayUpgrade();
  void PlayConfirm();
  void PlayPurchase();
  void PlayFail();
};

}  // namespace handhold
