#include "mountain/slippery_terrain.h"

#include "climber/player_character.h"

namespace handhold {

void SlipperyTerrain::Collided(PlayerCharacter& collidedPlayer) {
  // 0: the climber's own slip duration.
  if (collidedPlayer.GetCurrentSpeed() > slipSpeedLimit) collidedPlayer.Slip(0);
}

}  // namespace handhold
