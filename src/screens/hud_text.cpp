/*
 * Turns raw run values into HUD text through the engine's number formatting; the two heights are
 * clamped at zero first, while times and speeds are passed on as they come.
 */
#include "screens/hud_text.h"

#include <algorithm>

#include "engine/text/number_format.h"

namespace handhold {

std::string HudHeightText(float heightClimbed) {
  return engine::FormatMetres(std::max(0.0f, heightClimbed));
}

std::string HudRemainingText(float heightRemaining) {
  return engine::FormatMetres(std::max(0.0f, heightRemaining));
}

std::string HudTimeText(float seconds) {
  return engine::FormatSeconds(seconds);
}

std::string HudSpeedText(float unitsPerSecond) {
  return engine::FormatNumber(unitsPerSecond, 1);
}

}  // namespace handhold
