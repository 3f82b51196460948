// The difficult terrain's stored templates and the pieces of the game scene that place and remove
// them, each in one call:
//
//   const TerrainTemplates templates = RegisterTerrainTemplates(engine);
//   DifficultTerrainSpawner& spawner = BuildDifficultTerrainSpawner(engine, templates, view);
//
// A piece is 10 units wide (it spans the play area and more), stands on its lower edge and repeats
// its picture in tiles. It carries two shapes: the patch itself, which only the climber (and the
// other ordinary shapes) meets, and a thin strip along its top edge that only the terrain's own
// kill area meets. That kill area rides far enough below the view that a removed piece stays
// removed until the climber really falls back to it: a piece is taken once its top edge, not its
// foot, has left, so a tall patch never vanishes while it is still on screen.
#pragma once

#include <cstdint>

#include "engine/core/template_registry.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace handhold {

class DifficultTerrainSpawner;

struct TerrainTemplates {
  static constexpr const char* kJagged = "JaggedTerrain";
  static constexpr const char* kSlippery = "SlipperyTerrain";
  static constexpr const char* kUnclimbable = "UnclimbableTerrain";

  engine::TemplateHandle jagged, slippery, unclimbable;
};

struct TerrainLayout {
  static constexpr float kWidth = 10;
  // Drawn over the background, the ground and the summit, under everything on the face.
  static constexpr int kSortingLayer = -7;
  // Collision categories. The patch meets ordinary shapes (category 1: the climber) only; its
  // top strip meets only the terrain kill area, and that area meets only top strips.
  static constexpr uint16_t kOrdinaryCategory = 0x0001;
  static constexpr uint16_t kPatchCategory = 0x0008;
  static constexpr uint16_t kTopEdgeCategory = 0x0010;
  static constexpr uint16_t kKillAreaCategory = 0x0020;
  // The strip's thickness as a share of the piece's height.
  static constexpr float kTopEdgeShare = 0.02f;
  // The terrain kill area's top edge under the view's centre. The spawner rebuilds a removed piece
  // while its top is within 13 units under the climbed height, which in the game scene is 20
  // under the view's centre; 4 more keep a climber bobbing there from rebuilding it over and over.
  static constexpr float kKillAreaTopBelowView = 24;
  static constexpr float kKillAreaHeight = 6;
};

// Registers the three templates (again: replaces them) and returns their handles.
TerrainTemplates RegisterTerrainTemplates(engine::Engine& engine);

// The spawner as a root object at x = 0 with the three templates, and its kill area as a child of
// `view` (the camera's object).
DifficultTerrainSpawner& BuildDifficultTerrainSpawner(engine::Engine& engine,
                                                      const TerrainTemplates& templates,
                                                      engine::SceneObject& view);

}  // namespace handhold
