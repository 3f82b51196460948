// UiSounds: the interface's requests for its sounds. The interface sits below the audio layer, so
// it raises the request and the sound-effect manager, which subscribes while it lives, plays it.
#pragma once

#include "engine/core/event.h"

namespace handhold {

enum class UiSound { ButtonClick, Fail, Purchase, Confirm, PopupMessage };

class UiSounds {
 public:
  UiSounds() = delete;
  // Lives for the whole process.
  static engine::Event<UiSound>& Requested();
  static void Play(UiSound sound) { Requested().Raise(sound); }
};

}  // namespace handhold
