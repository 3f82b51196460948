// TerrainFixture: the shared run fixture with the terrain: its templates and the terrain spawner
// with its kill area on a view the test moves. The climber rests with its hands down, so its
// climbed height is whatever a test sets.
#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "mountain/difficult_terrain.h"
#include "mountain/spawn_log.h"
#include "support/run_fixture.h"

namespace handhold::test {

class TerrainFixture : public RunFixture {
 protected:
  // Builds the cast; the run starts (seeding the generators) and the spawner takes its first
  // step on the first tick, which the test runs.
  void Begin(GameMode mode, float summit = 100) {
    RunFixture::Begin(mode, summit, {.terrain = true}, /*step=*/false);
    spawner = terrainSpawner;
  }

  // Sets the climbed height and runs one frame.
  void ClimbTo(float height) {
    pc->climbedHeight = height;
    t.Step();
  }

  // The live pieces the spawner made, oldest first.
  std::vector<DifficultTerrain*> Pieces() {
    std::vector<DifficultTerrain*> out;
    for (const auto& ref : spawner->terrainObjects) {
      engine::SceneObject* object = ref.Get();
      if (object == nullptr || object->IsDestroyRequested()) continue;
      if (auto* piece = object->GetComponent<DifficultTerrain>()) out.push_back(piece);
    }
    return out;
  }
  std::vector<SpawnLogEntry> TerrainLog() {
    std::vector<SpawnLogEntry> out;
    for (const SpawnLogEntry& entry : SpawnLog::Of(t.GetEngine()).Entries()) {
      if (entry.kind == "terrain") out.push_back(entry);
    }
    return out;
  }

  static float Bottom(const DifficultTerrain& piece) { return piece.GetTransform().Position().y; }
  static float Height(const DifficultTerrain& piece) { return piece.GetTransform().LocalScale().y; }

  TerrainTemplates& templates = terrainTemplates;
  // The terrain spawner (the object spawner is not in this cast).
  DifficultTerrainSpawner* spawner = nullptr;
};

}  // namespace handhold::test
