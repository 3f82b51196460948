/*
 * Builds the shared sound-request event on first use, as a function-local static.
 */
#include "ui/ui_sounds.h"

namespace handhold {

engine::Event<UiSound>& UiSounds::Requested() {
  static engine::Event<UiSound> requested;
  return requested;
}

}  // namespace handhold
