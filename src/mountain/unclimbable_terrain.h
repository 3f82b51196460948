// UnclimbableTerrain: a smooth slab with no holds; touching it always makes the climber slip, so
// the only way past is a fling.
#pragma once

#include "mountain/difficult_terrain.h"

namespace handhold {

class UnclimbableTerrain : public DifficultTerrain {
 public:
  static constexpr float kBaseHeight = 5;
  // Tiles of the picture up a piece of base height.
  static constexpr float kTilesUpAtBase = 2.5f;

  float baseHeight() const override { return kBaseHeight; }
  DifficultTerrainType terrainType() const override { return DifficultTerrainType::Unclimbable; }
  void Collided(PlayerCharacter& collidedPlayer) override;

 protected:
  float TilesUpAtBaseHeight() const override { return kTilesUpAtBase; }
};

}  // namespace handhold
