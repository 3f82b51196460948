/*
 * Builds the sound bank once behind a thread-safe function-local static.
 */
#include "content/game/game_sounds.h"

#include "content/audio/sound_bank.h"

namespace handhold {

const SoundBank& GameSounds() {
  static const SoundBank bank = SoundBank::Build();
  return bank;
}

}  // namespace handhold
