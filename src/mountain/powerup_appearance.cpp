/*
 * A fixed table from powerup kind to colours and duration, holding no state; Powerup reads it
 * whenever it sets its appearance.
 */
#include "mountain/powerup_appearance.h"

namespace handhold {

PowerupAppearance PowerupAppearanceOf(PowerupType type) {
  switch (type) {
    case PowerupType::StaminaRegen:
      return {"#FFD71E", "#EEAD1C", 10.0f};
    case PowerupType::HealthRegen:
      return {"#3DFF1E", "#3FB42C", 10.0f};
    case PowerupType::Invulnerability:
      return {"#F11EFF", "#FFDE2D", 5.0f};
    case PowerupType::FlingSpeedBoost:
      return {"#1E8FFF", "#84CEFF", 5.0f};
    case PowerupType::FlingCooldownReduce:
      return {"#1EFFF1", "#2CB2BE", 10.0f};
    case PowerupType::ReduceObstacles:
      return {"#B92424", "#FF4040", 10.0f};
    case PowerupType::CoinBoost:
      return {"#B0E749", "#00FFD4", 20.0f};
    case PowerupType::CoinRain:
      return {"#00FFD4", "#B0E749", 5.0f};
  }
  // Reached only by a value that matches no case above. The white pair is still valid colour text,
  // so a caller parses it like any other row.
  return {"#FFFFFF", "#FFFFFF", std::nullopt};
}

}  // namespace handhold
