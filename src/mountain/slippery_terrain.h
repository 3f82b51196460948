// SlipperyTerrain: glossy rock that a climber can cross slowly but slips off when it arrives
// climbing faster than slipSpeedLimit.
#pragma once

#include "mountain/difficult_terrain.h"

namespace handhold {

class SlipperyTerrain : public DifficultTerrain {
 public:
  // Units per second upward; a climber rising faster slips.
  float slipSpeedLimit = 3;

  static constexpr float kBaseHeight = 5;
  // Tiles of the picture up a piece of base height.
  static constexpr float kTilesUpAtBase = 2.5f;

  float baseHeight() const override { return kBaseHeight; }
  DifficultTerrainType terrainType() const override { return DifficultTerrainType::Slippery; }
  void Collided(PlayerCharacter& collidedPlayer) override;

 protected:
  float TilesUpAtBaseHeight() const override { return kTilesUpAtBase; }
};

}  // namespace handhold
