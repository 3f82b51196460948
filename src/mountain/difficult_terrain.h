// DifficultTerrain: a patch of difficult rock across the face, the base of the three kinds
// (JaggedTerrain, SlipperyTerrain, UnclimbableTerrain). A piece stands on its lower edge and is as
// tall as Init makes it; its picture repeats up the piece rather than stretching. When a kill area
// removes it, it tells the scene's DifficultTerrainSpawner first, so it can come back.
#pragma once

#include "climber/i_collide_with_player.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "mountain/difficult_terrain_type.h"

namespace engine {
class TiledQuad;
}

namespace handhold {

class DifficultTerrainSpawner;

class DifficultTerrain : public engine::Component, public ICollideWithPlayer {
 public:
  // Tiles of the picture across the piece.
  static constexpr float kTilesAcross = 5;

  engine::Ref<engine::TiledQuad> myRenderer;
  // The scene's terrain spawner, set when it wakes.
  static engine::Ref<DifficultTerrainSpawner> spawner;

  // The height at which the picture is drawn unstretched.
  virtual float baseHeight() const { return 1; }
  virtual DifficultTerrainType terrainType() const { return DifficultTerrainType::Jagged; }
  void Collided(PlayerCharacter& collidedPlayer) override {}

  // Makes the piece newHeight tall, repeating its picture up it.
  void Init(float newHeight);
  // Called by a kill area just before it destroys the piece.
  void Despawned();

 protected:
  void Awake() override;
  // Tiles of the picture up a piece of base height.
  virtual float TilesUpAtBaseHeight() const { return 2.5f; }
};

}  // namespace handhold
