/*
 * Builds the three kinds of climbing terrain from one shared recipe, and sets up the spawner and
 * the kill area that place and remove them. Registration stores a build function for each kind and
 * returns the handles, which must exist before the spawner is built because it is given copies of
 * them. Collision categories tie the two halves together: a piece's top strip and the kill area
 * name each other in their filters.
 */
#include "mountain/terrain_templates.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/tiled_quad.h"
#include "engine/services/art_service.h"
#include "mountain/difficult_terrain.h"
#include "mountain/difficult_terrain_spawner.h"
#include "mountain/jagged_terrain.h"
#include "mountain/kill_area.h"
#include "mountain/slippery_terrain.h"
#include "mountain/unclimbable_terrain.h"

namespace handhold {

namespace {

using engine::SceneObject;
using engine::Vec2;
using Layout = TerrainLayout;

// What differs between kinds but is not a constant of the kind's own class.
struct Look {
  const char* picture;
  Vec2 tile;  // world size of one tile at the piece's base height
};

// Kind must offer kBaseHeight and kTilesUpAtBase and have a myRenderer member; a type without them
// fails to compile.
template <class Kind>
void BuildPiece(SceneObject& root, const Look& look) {
  const float base = Kind::kBaseHeight;
  // The quad and both shapes are one unit in size, so this scale alone gives the piece its real
  // width and height, and changing it later resizes picture and shapes together.
  root.GetTransform().SetLocalScale({Layout::kWidth, base, 1});

  auto& quad = root.AddComponent<engine::TiledQuad>();
  quad.size = {1, 1};
  // The pivot is the middle of the lower edge, so the object's position is the foot of the piece.
  quad.pivot = {0.5f, 0};
  quad.tiling = {DifficultTerrain::kTilesAcross, Kind::kTilesUpAtBase};
  quad.sortingLayer = Layout::kSortingLayer;
  quad.texture = engine::ArtService::Of(root.GetEngine()).Texture(look.picture, look.tile);

  // Shapes are in the unit square above the object's origin, scaled to the piece.
  auto& patch = root.AddComponent<engine::BoxCollider>(Vec2{1, 1});
  // Shapes are centred on their offset, so half a unit up makes the patch cover 0 to 1, the same
  // area as the quad.
  patch.SetOffset({0, 0.5f});
  patch.SetTrigger(true);
  patch.SetCollisionFilter(Layout::kPatchCategory, Layout::kOrdinaryCategory);
  auto& top = root.AddComponent<engine::BoxCollider>(Vec2{1, Layout::kTopEdgeShare});
  // With a share of 0.02 the centre is at 0.99 and the strip covers 0.98 to 1, flush with the top
  // edge; on a piece 5 units tall it is 0.1 thick.
  top.SetOffset({0, 1 - Layout::kTopEdgeShare / 2});
  top.SetTrigger(true);
  top.SetCollisionFilter(Layout::kTopEdgeCategory, Layout::kKillAreaCategory);

  root.AddComponent<Kind>().myRenderer = &quad;
}

}  // namespace

TerrainTemplates RegisterTerrainTemplates(engine::Engine& engine) {
  engine::TemplateRegistry& registry = engine.Templates();
  TerrainTemplates t;
  // Jagged tiles are as tall as its base height; the others show two and a half tiles of 2 x 2.
  t.jagged = registry.Register(TerrainTemplates::kJagged, [](SceneObject& root) {
    BuildPiece<JaggedTerrain>(root, {"terrain/terrain_jagged", {2, 1.7f}});
  });
  t.slippery = registry.Register(TerrainTemplates::kSlippery, [](SceneObject& root) {
    // Two tiles of height 2 and a half one fill the base height: 2.5 x 2 = 5.
    BuildPiece<SlipperyTerrain>(root, {"terrain/terrain_slippery", {2, 2}});
  });
  t.unclimbable = registry.Register(TerrainTemplates::kUnclimbable, [](SceneObject& root) {
    BuildPiece<UnclimbableTerrain>(root, {"terrain/terrain_unclimbable", {2, 2}});
  });
  return t;
}

DifficultTerrainSpawner& BuildDifficultTerrainSpawner(engine::Engine& engine,
                                                      const TerrainTemplates& templates,
                                                      SceneObject& view) {
  SceneObject& area = engine.CreateObject("TerrainKillArea", &view);
  // The position is the box's centre: 24 + 6 / 2 puts it 27 below the view, so the area reaches
  // from 24 to 30 below. As a child of the view it moves with the camera.
  area.GetTransform().SetLocalPosition(
      {0, -(Layout::kKillAreaTopBelowView + Layout::kKillAreaHeight / 2), 0});
  // Kinematic, so it sees the static pieces it sweeps over.
  area.AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
  // Far wider than the 10 units of a piece, so the strip is met even when the view is off to one
  // side.
  auto& shape = area.AddComponent<engine::BoxCollider>(Vec2{60, Layout::kKillAreaHeight});
  shape.SetTrigger(true);
  shape.SetCollisionFilter(Layout::kKillAreaCategory, Layout::kTopEdgeCategory);
  area.AddComponent<KillArea>();

  // Created without a parent, so unlike the kill area it does not ride with the view.
  SceneObject& object = engine.CreateObject("DifficultTerrainSpawner");
  auto& spawner = object.AddComponent<DifficultTerrainSpawner>();
  spawner.jaggedTerrainPrefab = templates.jagged;
  spawner.slipperyTerrainPrefab = templates.slippery;
  spawner.unclimbableTerrainPrefab = templates.unclimbable;
  return spawner;
}

}  // namespace handhold
