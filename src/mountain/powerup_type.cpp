/*
 * Turns a powerup kind into text through a plain switch, with no state.
 */
#include "mountain/powerup_type.h"

#include <string>

namespace handhold {

// The names are spelled out by hand, so a new kind needs its own case here; until it has one it is
// written as a number, such as "8" for the value after CoinRain.
std::string PowerupTypeName(PowerupType type) {
  switch (type) {
    case PowerupType::StaminaRegen:
      return "StaminaRegen";
    case PowerupType::HealthRegen:
      return "HealthRegen";
    case PowerupType::Invulnerability:
      return "Invulnerability";
    case PowerupType::FlingSpeedBoost:
      return "FlingSpeedBoost";
    case PowerupType::FlingCooldownReduce:
      return "FlingCooldownReduce";
    case PowerupType::ReduceObstacles:
      return "ReduceObstacles";
    case PowerupType::CoinBoost:
      return "CoinBoost";
    case PowerupType::CoinRain:
      return "CoinRain";
  }
  // An enumeration logs an unnamed value as its number.
  return std::to_string(static_cast<int>(type));
}

}  // namespace handhold
