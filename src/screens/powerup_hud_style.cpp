/*
 * Holds the fixed table of HUD texts and colours for the powerups and turns its colour strings
 * into engine colours. Callers look up a style by type, then pass its colour strings through
 * HudColour.
 */
#include "screens/powerup_hud_style.h"

#include "mountain/html_colour.h"

namespace handhold {

// The views point at string literals, so a returned style stays valid for the whole program.
PowerupHudStyle PowerupHudStyleOf(PowerupType type) {
  switch (type) {
    case PowerupType::StaminaRegen:
      return {"STAMINA REGEN", "#FFD71E", "#FFD71E", "#EEAD1C", "S"};
    case PowerupType::HealthRegen:
      return {"HEALTH REGEN", "#3DFF1E", "#3DFF1E", "#3FB42C", "H"};
    case PowerupType::Invulnerability:
      return {"INVINCIBILITY", "#F11EFF", "#F11EFF", "#FFDE2D", "I"};
    case PowerupType::FlingSpeedBoost:
      return {"FLING SPEED", "#1E8FFF", "#1E8FFF", "#84CEFF", "F"};
    case PowerupType::FlingCooldownReduce:
      return {"FLING REGEN", "#1EFFF1", "#1EFFF1", "#2CB2BE", "C"};
    case PowerupType::ReduceObstacles:
      return {"REDUCE OBSTACLES", "#B92424", "#B92424", "#FF4040", "O"};
    case PowerupType::CoinBoost:
      return {"COIN BOOST", "#B0E749", "#B0E749", "#00FFD4", "C"};
    case PowerupType::CoinRain:
      return {"COIN RAIN", "#00FFD4", "#00FFD4", "#B0E749", "$"};
  }
  // Reached only by a value outside the cases; with no default label, a compiler can warn when a
  // new powerup is left out.
  return {"", "#FFFFFF", "#FFFFFF", "#808080", ""};
}

engine::Color HudColour(std::string_view html) {
  return ParseHtmlColour(html).value_or(engine::Color::White());
}

}  // namespace handhold
