/*
 * Each collision with the climber deals it kDamage through DoDamage.
 */
#include "mountain/jagged_terrain.h"

#include "climber/player_character.h"

namespace handhold {

void JaggedTerrain::Collided(PlayerCharacter& collidedPlayer) {
  collidedPlayer.DoDamage(kDamage);
}

}  // namespace handhold
