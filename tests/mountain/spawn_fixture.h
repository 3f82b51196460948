// SpawnFixture: the shared run fixture with the mountain: the templates, the wind beside a still
// view and the object spawner on an anchor at a height the test picks. Tests pick the mode, the
// summit and the spawner's height, then Begin().
#pragma once

#include <string>
#include <vector>

#include "core/simple_timer.h"
#include "mountain/coin.h"
#include "mountain/spawn_log.h"
#include "support/run_fixture.h"

namespace handhold::test {

class SpawnFixture : public RunFixture {
 protected:
  // Builds the cast and runs the tick that starts the first run. The climber stands far below
  // the spawner unless a test moves it, so nothing falls on it by chance.
  void Begin(GameMode mode, float summit = 100, float spawnerY = 10) {
    RunFixture::Begin(mode, summit, {.objectSpawner = true, .spawnerY = spawnerY});
  }

  SimpleTimer& RockTimer() { return *spawner->rockSpawnTimer; }
  SimpleTimer& BirdTimer() { return *spawner->birdSpawnTimer; }
  SimpleTimer& CoinTimer() { return *spawner->coinSpawnTimer; }
  SimpleTimer& HerbTimer() { return *spawner->herbSpawnTimer; }
  SimpleTimer& PowerupSpawnTimer() { return *spawner->powerupSpawnTimer; }
  SimpleTimer& WindTimer() { return *spawner->windTimer; }

  const std::vector<SpawnLogEntry>& Spawns() { return SpawnLog::Of(t.GetEngine()).Entries(); }
  // The logged spawns of one kind.
  std::vector<SpawnLogEntry> SpawnsOf(const std::string& kind) {
    std::vector<SpawnLogEntry> out;
    for (const SpawnLogEntry& entry : Spawns()) {
      if (entry.kind == kind) out.push_back(entry);
    }
    return out;
  }
  // The live objects the spawner made that carry a T.
  template <class T>
  std::vector<T*> Live() {
    std::vector<T*> out;
    for (const auto& ref : spawner->spawnedObjects) {
      engine::SceneObject* object = ref.Get();
      if (object == nullptr || object->IsDestroyRequested()) continue;
      if (T* component = object->GetComponent<T>()) out.push_back(component);
    }
    return out;
  }

  MountainTemplates& templates = mountainTemplates;
};

}  // namespace handhold::test
