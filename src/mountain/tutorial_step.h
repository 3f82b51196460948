// TutorialStep: one member per lesson of the tutorial, in climbing order; also the index of each
// authored section.
#pragma once

#include <array>
#include <string_view>

namespace handhold {

enum class TutorialStep {
  BasicClimbing = 0,
  Stamina = 1,
  Dodging = 2,
  Rocks = 3,
  Herbs = 4,
  Powerups = 5,
  Wind = 6,
  JaggedTerrain = 7,
  SlipperyTerrain = 8,
  UnclimbableTerrain = 9,
  FlingCooldown = 10,
  End = 11,
};

inline constexpr int kTutorialStepCount = 12;

// The member's own name ("BasicClimbing"); "Unknown" outside the range.
std::string_view TutorialStepName(TutorialStep step);

}  // namespace handhold
