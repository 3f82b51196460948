/*
 * Answers each touch by the climber with Slip(0), without any condition.
 */
#include "mountain/unclimbable_terrain.h"

#include "climber/player_character.h"

namespace handhold {

void UnclimbableTerrain::Collided(PlayerCharacter& collidedPlayer) {
  collidedPlayer.Slip(0);
}

}  // namespace handhold
