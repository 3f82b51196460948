// Where the climber meets the run controller: whether the run is on, the wind, and ending the run.
#include <spdlog/spdlog.h>

#include "audio/sound_effect_manager.h"
#include "climber/player_character.h"

namespace handhold {

bool PlayerCharacter::RunActive() const {
  const RunState* gm = gameManager.Get();
  return gm != nullptr && gm->gameActive;
}

bool PlayerCharacter::WindBlowing() const {
  const RunState* gm = gameManager.Get();
  return gm != nullptr && gm->windBlowing;
}

float PlayerCharacter::RunHeightToClimb() {
  return RunState::mountainHeight;
}

void PlayerCharacter::PlayerDead() {
  if (!RunActive()) return;
  SoundEffectManager::PlayEffect(deathSound);
  gameManager->GameOver(false);
  spdlog::info("YOU ARE DEAD");
}

void PlayerCharacter::MountainFullyClimbed() {
  climbedHeight = heightToClimb;
  if (RunState* gm = gameManager.Get()) gm->GameOver(true);
}

}  // namespace handhold
