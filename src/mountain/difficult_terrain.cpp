/*
 * Sizes a terrain piece and reports it to the spawner when a kill area removes it. The spawner
 * calls Init after creating a piece, and Despawned passes back the kind, position and height from
 * which an equal piece can be made.
 */
#include "mountain/difficult_terrain.h"

#include <spdlog/spdlog.h>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/tiled_quad.h"
#include "mountain/difficult_terrain_spawner.h"
#include "mountain/difficult_terrain_struct.h"

namespace handhold {

engine::Ref<DifficultTerrainSpawner> DifficultTerrain::spawner;

void DifficultTerrain::Awake() {
  if (!myRenderer) myRenderer = GetObject().GetComponent<engine::TiledQuad>();
  Init(baseHeight());
}

void DifficultTerrain::Init(float newHeight) {
  // A piece of base height keeps the scale and tiling it already has.
  if (newHeight == baseHeight()) return;
  engine::Transform& t = GetTransform();
  t.SetLocalScale({t.LocalScale().x, newHeight, 0});
  if (engine::TiledQuad* quad = myRenderer.Get()) {
    // With the default base height of 1 and 2.5 tiles, a piece 4 tall shows 10 tiles up its side.
    quad->tiling = {kTilesAcross, newHeight / baseHeight() * TilesUpAtBaseHeight()};
  }
}

void DifficultTerrain::Despawned() {
  spdlog::debug("despaned");
  DifficultTerrainSpawner* owner = spawner.Get();
  if (owner == nullptr) {
    spdlog::error(
        "DifficultTerrain has no spawner to remember it; the scene needs a "
        "DifficultTerrainSpawner");
    return;
  }
  const engine::Transform& t = GetTransform();
  owner->AddDespawnedDifTerrainToStack(
      DifficultTerrainStruct(terrainType(), t.Position().y, t.LocalScale().y));
}

}  // namespace handhold
