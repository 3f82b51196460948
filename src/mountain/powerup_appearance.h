// PowerupAppearance: how each kind of powerup pickup looks and how long its effect lasts: the
// outer ring's colour, the two inner rings' colour, and the seconds of effect.
#pragma once

#include <optional>

#include "mountain/powerup_type.h"

namespace handhold {

struct PowerupAppearance {
  const char* outerColour;
  const char* innerColour;
  // Nothing for a value outside the enumeration: the pickup keeps the duration it has.
  std::optional<float> duration;
};

PowerupAppearance PowerupAppearanceOf(PowerupType type);

}  // namespace handhold
