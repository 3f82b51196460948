// How the HUD shows each powerup: the pop-up's text and colour when one is picked up, and the
// countdown badge's fill and outline colours and its letter. Colours are the HTML-style strings
// the design gives, parsed where they are used; an unknown type gets an empty text on white and a
// white badge with a grey outline and no letter.
#pragma once

#include <string_view>

#include "engine/render/color.h"
#include "mountain/powerup_type.h"

namespace handhold {

struct PowerupHudStyle {
  std::string_view popupText;
  std::string_view popupColour;
  std::string_view badgeFill;
  std::string_view badgeOutline;  // also the letter's colour
  std::string_view badgeLetter;
};

PowerupHudStyle PowerupHudStyleOf(PowerupType type);

// The colour of one of the strings above (white for text that is not a colour).
engine::Color HudColour(std::string_view html);

}  // namespace handhold
