/*
 * Turns a lesson's enum value into a printable name by indexing a table, so the table's order must
 * match the enum's.
 */
#include "mountain/tutorial_step.h"

namespace handhold {

std::string_view TutorialStepName(TutorialStep step) {
  static constexpr std::array<std::string_view, kTutorialStepCount> kNames = {
      "BasicClimbing", "Stamina", "Dodging",       "Rocks",           "Herbs",
      "Powerups",      "Wind",    "JaggedTerrain", "SlipperyTerrain", "UnclimbableTerrain",
      "FlingCooldown", "End"};
  const int i = static_cast<int>(step);
  // End, 11, is the last valid index; 12 or -1 gives "Unknown" without reading the table.
  return i >= 0 && i < kTutorialStepCount ? kNames[static_cast<size_t>(i)] : "Unknown";
}

}  // namespace handhold
