// DifficultTerrainSpawner: lays patches of difficult terrain across the face ahead of the climber,
// at irregular height gaps that shrink as the difficulty rises. Every kind, height and gap is drawn
// from the seeded generator "DifficultTerrain", so a seeded mountain has the same terrain for every
// player. Pieces a kill area removes below the view are kept on a stack and rebuilt, newest first,
// when the climber falls back to them. It also places the tutorial's pieces. Every piece it makes
// goes into the run's spawn log as "terrain" with its kind and height ("Slippery 7.5"; "...
// rebuilt" for a piece back from the stack, "... tutorial" for the tutorial's).
#pragma once

#include <stack>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template_registry.h"
#include "engine/core/vec3.h"
#include "mountain/difficult_terrain_struct.h"
#include "mountain/difficult_terrain_type.h"

namespace engine {
class SceneObject;
}

namespace handhold {

class GameManager;
class PlayerCharacter;

class DifficultTerrainSpawner : public engine::Component {
 public:
  // What topStackHeight reads while the stack is empty: below any height the climber reaches.
  static constexpr float kEmptyStackHeight = -1000;
  // No piece is placed within this many units under the summit.
  static constexpr float kSummitClearance = 5;
  // A removed piece comes back once the climber is no higher than this above its top.
  static constexpr float kRespawnReach = 13;
  // Depth at which pieces stand.
  static constexpr float kDepth = 10;

  engine::TemplateHandle slipperyTerrainPrefab;
  engine::TemplateHandle jaggedTerrainPrefab;
  engine::TemplateHandle unclimbableTerrainPrefab;

  // The climbed height that must be passed before the next piece is placed.
  float lastSpawnedHeight = 0;
  // Pieces removed by kill areas, newest on top.
  std::stack<DifficultTerrainStruct, std::vector<DifficultTerrainStruct>> terrainStack;
  // The top point of the stack's top record, or kEmptyStackHeight.
  float topStackHeight = kEmptyStackHeight;
  // Every piece created since the last clear; destroyed ones stay as empty entries.
  std::vector<engine::Ref<engine::SceneObject>> terrainObjects;
  // How far above the climber's climbed height new pieces are placed.
  float spawnOffset = 25;

  // Set by the run controller when it wakes.
  static engine::Ref<PlayerCharacter> playerCharacter;
  static engine::Ref<GameManager> gameManager;

  // A run starts: every piece goes, the stack is emptied, placing starts again from the bottom.
  void ClearSpawnedObjects();
  // Places one piece spawnOffset above the climber; size is its height.
  void SpawnDifficultTerrain(float& size);
  // Rebuilds the piece on top of the stack where it stood.
  void RespawnPreviousTerrain();
  void AddDespawnedDifTerrainToStack(DifficultTerrainStruct terrainStruct);
  // The tutorial's pieces: no draw is made.
  void TutorialSpawnTerrain(DifficultTerrainType typeToSpawn, float yPos, float height);

  // The height gap above a placed piece at difficulty d; draws from "DifficultTerrain".
  static float DrawGap(float difficulty);
  // A piece's height for its kind; draws from "DifficultTerrain".
  static float DrawSize(DifficultTerrainType type);

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::TemplateHandle PrefabOf(DifficultTerrainType type) const;
  // Creates a piece of the kind standing on (x, y), sized, kept in terrainObjects and logged.
  engine::SceneObject* Create(DifficultTerrainType type, engine::Vec3 position, float height,
                              const char* how);
};

}  // namespace handhold
