/*
 * Writes defaults over static fields of three classes, so it needs no climber to exist; a living
 * one keeps its face colour until SetAppearance runs again, while its hands take the emptied
 * pictures at their next clasp or release.
 */
#include "climber/climber_references.h"

#include "climber/customisation_player_character.h"
#include "climber/hand.h"
#include "climber/player_character.h"

namespace handhold {

void ResetClimberReferences() {
  PlayerCharacter::skinColour = PlayerCharacter::kDefaultSkinColour;
  PlayerCharacter::accessoryType = PlayerCharacter::kDefaultAccessoryType;
  PlayerCharacter::debugMoveUp = false;
  PlayerCharacter::debugMoveDown = false;
  // Empty pictures: the next climber built takes the classic style.
  Hand::claspSprite = {};
  Hand::openSprite = {};
  CustomisationPlayerCharacter::skinColour = PlayerCharacter::kDefaultSkinColour;
  CustomisationPlayerCharacter::accessoryType = PlayerCharacter::kDefaultAccessoryType;
  CustomisationPlayerCharacter::openHand = {};
  CustomisationPlayerCharacter::closedHand = {};
}

}  // namespace handhold
