// The HUD's readouts as text: heights and times with one decimal and digit grouping in the
// player's locale ("1,234.6 m", "45.6 s"), a remaining height never below zero, a height climbed
// never below zero, and speeds with one decimal.
#pragma once

#include <string>

namespace handhold {

std::string HudHeightText(float heightClimbed);
std::string HudRemainingText(float heightRemaining);
std::string HudTimeText(float seconds);
std::string HudSpeedText(float unitsPerSecond);

}  // namespace handhold
