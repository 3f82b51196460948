// PowerupType: the eight kinds of powerup a climber can pick up, and the names the logs use.
#pragma once

#include <array>
#include <string>

namespace handhold {

enum class PowerupType {
  StaminaRegen = 0,
  HealthRegen = 1,
  Invulnerability = 2,
  FlingSpeedBoost = 3,
  FlingCooldownReduce = 4,
  ReduceObstacles = 5,
  CoinBoost = 6,
  CoinRain = 7,
};

// Every member in declaration order.
inline constexpr std::array<PowerupType, 8> kAllPowerupTypes = {
    PowerupType::StaminaRegen,        PowerupType::HealthRegen,
    PowerupType::Invulnerability,     PowerupType::FlingSpeedBoost,
    PowerupType::FlingCooldownReduce, PowerupType::ReduceObstacles,
    PowerupType::CoinBoost,           PowerupType::CoinRain,
};

// The member's own name ("CoinRain"); the number as text for a value outside the enumeration.
std::string PowerupTypeName(PowerupType type);

}  // namespace handhold
