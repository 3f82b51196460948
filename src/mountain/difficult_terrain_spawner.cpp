/*
 * Places terrain above the climber and rebuilds removed pieces when the climber drops back to
 * them. Update does one or the other in a frame: it draws a new piece and moves lastSpawnedHeight
 * past it, or takes the top record off the stack. New, rebuilt and tutorial pieces all go through
 * Create. The draws share one generator, so adding, dropping or reordering a draw changes the
 * terrain that follows for the same seed.
 */
#include "mountain/difficult_terrain_spawner.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "climber/player_character.h"
#include "core/main.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "mountain/difficult_terrain.h"
#include "mountain/game_manager.h"
#include "mountain/spawn_log.h"

namespace handhold {

engine::Ref<PlayerCharacter> DifficultTerrainSpawner::playerCharacter;
engine::Ref<GameManager> DifficultTerrainSpawner::gameManager;

namespace {

const std::string kGenerator = Main::kDifficultTerrain;

float Draw(float min, float max) {
  return Main::GetSeededRandomFloat(min, max, kGenerator);
}

// A drawn range and the factor applied to the rounded draw.
struct SizeRule {
  float drawMin, drawMax, multiplier;
};

SizeRule SizeRuleOf(DifficultTerrainType type) {
  switch (type) {
    case DifficultTerrainType::Jagged:
      return {1, 4, 1.7f};
    case DifficultTerrainType::Slippery:
      return {1, 3, 5};
    case DifficultTerrainType::Unclimbable:
      return {0.5f, 2.5f, 5};
  }
  return {1, 1, 1};
}

bool InTutorial() {
  const Main* main = Main::instance.Get();
  return main != nullptr && main->currentGameMode == GameMode::Tutorial;
}

}  // namespace

void DifficultTerrainSpawner::Awake() {
  DifficultTerrain::spawner = this;
}

void DifficultTerrainSpawner::Update() {
  if (InTutorial()) return;
  const PlayerCharacter* player = playerCharacter.Get();
  if (player == nullptr) return;
  const float h = player->GetHeightClimbed();
  // Outside fixed height mountainHeight is infinite, so the summit test holds there and only the
  // spacing decides.
  if (GameManager::mountainHeight > h + spawnOffset + kSummitClearance &&
      lastSpawnedHeight < h + spawnOffset) {
    float size = 0;
    SpawnDifficultTerrain(size);
    // The gap counts from the new piece's top. At h 100 with offset 25, size 7.5 and gap 15 this
    // gives 147.5, so the next piece waits until h passes 122.5.
    lastSpawnedHeight = h + spawnOffset + size + DrawGap(GameManager::difficultyLevel);
    return;
  }
  // One rebuilt piece a frame at most.
  if (topStackHeight >= h - kRespawnReach) RespawnPreviousTerrain();
}

// Makes a first draw that picks a band and, unless it is below 1, a second that picks the gap
// within the band. Rising difficulty lowers the first draw's upper end, so the wide bands drop
// out: at difficulty 1 it reaches 10, at 4 it reaches 5, and from about 6.6 on it stays at 3.5,
// which leaves gaps of 10 or 12 to 20.
float DifficultTerrainSpawner::DrawGap(float difficulty) {
  const float f = 1 + (difficulty - 1) / 3;
  const float g = Draw(0, std::max(3.5f, 10 / f));
  if (g < 1) return 10;
  if (g < 3.5f) return Draw(12, 20);
  if (g < 8) return Draw(20, 40);
  return Draw(35, 60);
}

float DifficultTerrainSpawner::DrawSize(DifficultTerrainType type) {
  const SizeRule rule = SizeRuleOf(type);
  // A Slippery draw of 1.3 doubles to 2.6, rounds to 3, halves to 1.5 and becomes 7.5 after the
  // factor 5.
  const float r = Draw(rule.drawMin, rule.drawMax);
  // To the nearest half, halves to even (nearbyint in the default rounding mode).
  return std::nearbyint(2 * r) * 0.5f * rule.multiplier;
}

void DifficultTerrainSpawner::SpawnDifficultTerrain(float& size) {
  spdlog::debug("spawn dif terrain");
  const auto type = static_cast<DifficultTerrainType>(Main::GetSeededRandomInt(0, 3, kGenerator));
  const PlayerCharacter* player = playerCharacter.Get();
  const float h = player != nullptr ? player->GetHeightClimbed() : 0;
  // The kind is drawn before the height, as a seeded mountain expects.
  size = DrawSize(type);
  Create(type, {GetTransform().Position().x, h + spawnOffset, kDepth}, size, "");
}

void DifficultTerrainSpawner::RespawnPreviousTerrain() {
  spdlog::debug("RESPAWnING dif terrain");
  if (terrainStack.empty()) return;
  // Copied, because the pop below destroys the stack's own record.
  const DifficultTerrainStruct record = terrainStack.top();
  terrainStack.pop();
  topStackHeight = terrainStack.empty() ? kEmptyStackHeight : terrainStack.top().GetTopPoint();
  Create(record.terrainType, {0, record.centre, kDepth}, record.scale, " rebuilt");
}

void DifficultTerrainSpawner::AddDespawnedDifTerrainToStack(DifficultTerrainStruct terrainStruct) {
  terrainStack.push(terrainStruct);
  // Must match what GetTopPoint gives for the new top record, since Update compares only this
  // number.
  topStackHeight = terrainStruct.centre + terrainStruct.scale;
}

void DifficultTerrainSpawner::TutorialSpawnTerrain(DifficultTerrainType typeToSpawn, float yPos,
                                                   float height) {
  if (typeToSpawn == DifficultTerrainType::Jagged) spdlog::debug("SPAWNIWWJWJH");
  Create(typeToSpawn, {GetTransform().Position().x, yPos, kDepth}, height, " tutorial");
}

void DifficultTerrainSpawner::ClearSpawnedObjects() {
  // Pieces already destroyed give null here and are skipped.
  for (const auto& ref : terrainObjects) {
    if (engine::SceneObject* object = ref.Get()) GetEngine().Destroy(*object);
  }
  terrainObjects.clear();
  terrainStack = {};
  topStackHeight = kEmptyStackHeight;
  // From height 0 the next Update can place a piece at once, as 0 lies below spawnOffset.
  lastSpawnedHeight = 0;
}

engine::TemplateHandle DifficultTerrainSpawner::PrefabOf(DifficultTerrainType type) const {
  switch (type) {
    case DifficultTerrainType::Jagged:
      return jaggedTerrainPrefab;
    case DifficultTerrainType::Slippery:
      return slipperyTerrainPrefab;
    case DifficultTerrainType::Unclimbable:
      return unclimbableTerrainPrefab;
  }
  return {};
}

// Init must run after Instantiate, because waking leaves the piece at its template's size. A
// missing template is logged and yields null, and nothing is then tracked or recorded.
engine::SceneObject* DifficultTerrainSpawner::Create(DifficultTerrainType type,
                                                     engine::Vec3 position, float height,
                                                     const char* how) {
  engine::SceneObject* object = GetEngine().Instantiate(PrefabOf(type), nullptr, position);
  if (object == nullptr) {
    spdlog::error(
        "DifficultTerrainSpawner has no template for {} terrain; register the terrain "
        "templates before the scene starts",
        DifficultTerrainTypeName(type));
    return nullptr;
  }
  if (DifficultTerrain* piece = object->GetComponent<DifficultTerrain>()) piece->Init(height);
  terrainObjects.emplace_back(object);
  SpawnLog::Of(GetEngine())
      .Record("terrain", object->GetTransform().Position(),
              fmt::format("{} {:g}{}", DifficultTerrainTypeName(type), height, how));
  return object;
}

}  // namespace handhold
