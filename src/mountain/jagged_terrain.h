// JaggedTerrain: spiky dark-red rock that hurts the climber whenever its body or a gripping hand
// touches it.
#pragma once

#include "mountain/difficult_terrain.h"

namespace handhold {

class JaggedTerrain : public DifficultTerrain {
 public:
  static constexpr float kDamage = 5;

  static constexpr float kBaseHeight = 1.7f;
  // Tiles of the picture up a piece of base height.
  static constexpr float kTilesUpAtBase = 1;

  float baseHeight() const override { return kBaseHeight; }
  DifficultTerrainType terrainType() const override { return DifficultTerrainType::Jagged; }
  void Collided(PlayerCharacter& collidedPlayer) override;

 protected:
  float TilesUpAtBaseHeight() const override { return kTilesUpAtBase; }
};

}  // namespace handhold
