// ObjectSpawner: populates the mountain during a run. Rocks, coins, birds, herbs, powerups and
// gusts each have a one-shot countdown; when one ends, the spawner creates one object of that kind
// from its template (or starts a gust) and re-arms the countdown with a fresh interval. Every
// interval, lane and choice is drawn from the main seeded generator in a fixed order, so a seeded
// mountain unfolds the same way for every player. The difficulty shortens the hazards' intervals;
// the spawner also applies the ReduceObstacles and CoinRain powerups and places the tutorial's
// objects. It travels with the view, above its top edge.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template_registry.h"
#include "engine/core/vec3.h"

namespace engine {
class SceneObject;
}

namespace handhold {

class SimpleTimer;
class Wind;

class ObjectSpawner : public engine::Component {
 public:
  // Set and cleared by the run controller while the powerups run.
  bool powerup_CoinRainActive = false;
  bool powerup_ReduceObstaclesActive = false;

  // Everything created since the last clear; entries already destroyed stay and are skipped.
  std::vector<engine::Ref<engine::SceneObject>> spawnedObjects;

  // Lane offsets from the spawner's own position.
  engine::Vec3 centrePos{0, 0, 0};
  engine::Vec3 leftPos{-3, 0, 0};
  engine::Vec3 rightPos{3, 0, 0};
  // Where a bird enters, from the spawner: left or right of the view, below the spawner.
  float offScreenLeftX = -9;
  float offScreenRightX = 9;
  float offscreenYMin = -20;
  float offscreenYMax = -7;

  engine::TemplateHandle rockPrefab;
  engine::Ref<SimpleTimer> rockSpawnTimer;
  float rockSpawnMinTimer = 5;
  float rockSpawnMaxTimer = 8;

  engine::TemplateHandle birdPrefab;
  engine::Ref<SimpleTimer> birdSpawnTimer;
  float birdSpawnMinTimer = 5;
  float birdSpawnMaxTimer = 8;

  engine::TemplateHandle coinPrefab;
  engine::Ref<SimpleTimer> coinSpawnTimer;
  float coinSpawnMinTimer = 3;
  float coinSpawnMaxTimer = 5;

  engine::TemplateHandle herbPrefab;
  engine::Ref<SimpleTimer> herbSpawnTimer;
  float herbSpawnMinTimer = 8;
  float herbSpawnMaxTimer = 12;
  // The spawner's height when it last created a herb in this run.
  float lastSpawnedHerbHeight = 0;

  engine::TemplateHandle powerupPrefab;
  engine::Ref<SimpleTimer> powerupSpawnTimer;
  float powerupSpawnMinTimer = 25;
  float powerupSpawnMaxTimer = 35;

  engine::Ref<Wind> windSpawner;
  engine::Ref<SimpleTimer> windTimer;
  float windMinTimer = 20;
  float windMaxTimer = 40;

  // Herbs come no closer together in height than this.
  static constexpr float kHerbSpacing = 8;
  // A coin of a coin rain appears this far below the spawner, inside the view.
  static constexpr float kCoinRainDrop = 7;
  // A spawned object this far from the spawner has left the play area for good: above it once
  // the view has fallen away from what waited there, and below or beside it past the kill areas
  // (which normally take everything first).
  static constexpr float kLeftBehindAbove = 30;
  static constexpr float kLeftBehindBelow = 40;
  static constexpr float kLeftBehindSide = 24;
  // The most spawned objects alive at once. A climber who stops leaves the spawner placing
  // pickups at one spot above a view that no longer rises; past this many the oldest goes.
  static constexpr size_t kMostLiveObjects = 48;

  // Adds the six countdowns to the spawner's object; called when it wakes.
  void CreateTimers();
  // A run starts (after ClearSpawnedObjects): forgets the last herb's height and arms the six
  // countdowns, except in the tutorial.
  void StartSpawning();
  // The run is over: every countdown stops and loses its listeners.
  void StopSpawning();
  void ClearSpawnedObjects();

  // The six countdowns' handlers. SpawnCoin also starts a coin rain.
  void SpawnRock();
  void SpawnCoin();
  void SpawnPowerup();
  void SpawnBird();
  void SpawnHerb();
  void ActivateWind();

  // Called after the run controller sets or clears powerup_ReduceObstaclesActive.
  void ReduceObstaclesPowerupEffect();

  // Timer-free spawns for the tutorial's lessons.
  void TutorialSpawnRock();
  void TutorialSpawnCoin();
  void TutorialSpawnPowerup();
  void TutorialSpawnHerb(bool stamina, float yPos);

  // A lane offset: left, right or (unless prevented) centre.
  engine::Vec3 ChooseSpawnPos(bool preventCentre = false);
  // A bird's entry offset: a side, then a height below the spawner.
  engine::Vec3 ChooseOffscreenSpawnPos();

  // Whether the spawner has risen above the summit of a timed climb.
  bool AboveTheTop() const;

 protected:
  void Awake() override;
  // Removes what has left the play area, each tick, so the same run removes the same objects.
  void Update() override;

 private:
  // Creates an object of the template, unrotated, at a world position and keeps it in
  // spawnedObjects. nullptr (logged by the engine) for a missing template.
  engine::SceneObject* Create(engine::TemplateHandle prefab, engine::Vec3 worldPosition);
  // Adds the object to the run's spawn log.
  void Log(const char* kind, const engine::SceneObject* object, std::string detail = {});
  void CreateHerb(engine::Vec3 worldPosition, bool stamina);
  engine::Vec3 SpawnerPosition() const;
  // Forgets entries already destroyed and destroys the oldest live objects while `room` more
  // would pass kMostLiveObjects.
  void MakeRoom(size_t room);
  // Restarts a countdown with an interval drawn in [lo, hi).
  static void Rearm(const engine::Ref<SimpleTimer>& timer, float lo, float hi);
};

}  // namespace handhold
