// GameMode: the three ways to play, and the names that seed each mode's mountain.
#pragma once

namespace handhold {

enum class GameMode { Infinite = 0, FixedHeight = 1, Tutorial = 2 };

// "Infinite", "FixedHeight" or "Tutorial": also the offset string the generators are re-seeded
// with for the mode.
constexpr const char* GameModeName(GameMode mode) {
  switch (mode) {
    case GameMode::FixedHeight:
      return "FixedHeight";
    case GameMode::Tutorial:
      return "Tutorial";
    default:
      return "Infinite";
  }
}

}  // namespace handhold
