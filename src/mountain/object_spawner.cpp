/*
 * Makes the hazards and pickups around the spawner's own position and sets off the gusts. Each
 * kind has its own timer, whose completion handler does the work, draws the next interval and
 * rearms the timer. The draws come from one seeded sequence, so adding, dropping or moving one
 * changes everything later in the run. What is made goes into spawnedObjects, which Update clears
 * of objects left behind and keeps under a limit. Awake has to create the timers before
 * StartSpawning can use them.
 */
#include "mountain/object_spawner.h"

#include <algorithm>
#include <cmath>

#include "core/main.h"
#include "core/simple_timer.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "mountain/damaging_object.h"
#include "mountain/game_manager.h"
#include "mountain/herb.h"
#include "mountain/powerup.h"
#include "mountain/powerup_type.h"
#include "mountain/spawn_log.h"
#include "mountain/spawn_pos_enum.h"
#include "mountain/wind.h"

namespace handhold {

namespace {

// Every interval is clamped to at most this many seconds.
constexpr float kLongestInterval = 100;
constexpr float kShortestInterval = 1;
// Gusts never come closer together than this.
constexpr float kShortestWindInterval = 8;
constexpr int kPowerupTypeCount = static_cast<int>(kAllPowerupTypes.size());

// Hazards come faster as the difficulty d rises; k doubles their intervals under ReduceObstacles.
float HazardFactor(bool reduceObstacles) {
  return reduceObstacles ? 2.0f : 1.0f;
}
// Coins come a little faster, and five times as fast in a coin rain.
float CoinFactor(bool coinRain) {
  return coinRain ? 1.0f / 5.0f : 1.0f;
}
// Rises by a quarter per level: 1 at d = 1 and 1.5 at d = 3. Coins divide their intervals by it
// and so come sooner; powerups and herbs multiply by it and so grow rarer.
float PickupFactor(float d) {
  return 1 + (d - 1) * 0.25f;
}
// Rises by a third per level, so d = 4 gives 2. It is passed to the gust and also divides the time
// between gusts.
float WindFactor(float d) {
  return 1 + (d - 1) / 3;
}

bool InTutorial() {
  const Main* main = Main::instance.Get();
  return main != nullptr && main->currentGameMode == GameMode::Tutorial;
}

// Without a Main the game counts as the endless climb, whereas InTutorial then answers no.
bool InInfinite() {
  const Main* main = Main::instance.Get();
  return main == nullptr || main->currentGameMode == GameMode::Infinite;
}

}  // namespace

void ObjectSpawner::Awake() {
  CreateTimers();
}

// The timers get no real duration or handler here; StartSpawning supplies both.
void ObjectSpawner::CreateTimers() {
  for (engine::Ref<SimpleTimer>* timer : {&rockSpawnTimer, &birdSpawnTimer, &coinSpawnTimer,
                                          &herbSpawnTimer, &powerupSpawnTimer, &windTimer}) {
    SimpleTimer& t = GetObject().AddComponent<SimpleTimer>();
    t.SetTimer(0, false, false);
    *timer = &t;
  }
}

void ObjectSpawner::StartSpawning() {
  // A retried run must repeat its draws; a herb height carried over from the last run would
  // suppress its first herb and change everything drawn after it.
  lastSpawnedHerbHeight = 0;
  if (InTutorial()) return;
  struct Kind {
    engine::Ref<SimpleTimer>& timer;
    float lo, hi;
    void (ObjectSpawner::*handler)();
  };
  // This order fixes the first six draws of every run.
  const Kind kinds[] = {
      {rockSpawnTimer, rockSpawnMinTimer, rockSpawnMaxTimer, &ObjectSpawner::SpawnRock},
      {coinSpawnTimer, coinSpawnMinTimer, coinSpawnMaxTimer, &ObjectSpawner::SpawnCoin},
      {birdSpawnTimer, birdSpawnMinTimer, birdSpawnMaxTimer, &ObjectSpawner::SpawnBird},
      {herbSpawnTimer, herbSpawnMinTimer, herbSpawnMaxTimer, &ObjectSpawner::SpawnHerb},
      {powerupSpawnTimer, powerupSpawnMinTimer, powerupSpawnMaxTimer, &ObjectSpawner::SpawnPowerup},
      {windTimer, windMinTimer, windMaxTimer, &ObjectSpawner::ActivateWind},
  };
  for (const Kind& kind : kinds) {
    SimpleTimer* timer = kind.timer.Get();
    // Drawn before the check for a missing timer, so that a missing one does not shift the draws
    // of the kinds after it.
    const float duration = Main::GetSeededRandomFloat(kind.lo, kind.hi);
    if (timer == nullptr) continue;
    timer->SetTimer(duration, false, false);
    timer->TimerComplete.Subscribe(this, kind.handler);
    timer->StartTimer();
  }
}

// The handlers are cleared as well, because StartSpawning subscribes them afresh for each run.
void ObjectSpawner::StopSpawning() {
  for (const engine::Ref<SimpleTimer>* timer : {&rockSpawnTimer, &birdSpawnTimer, &coinSpawnTimer,
                                                &herbSpawnTimer, &powerupSpawnTimer, &windTimer}) {
    if (SimpleTimer* t = timer->Get()) {
      t->StopTimer();
      t->TimerComplete.Clear();
    }
  }
}

void ObjectSpawner::ClearSpawnedObjects() {
  for (const engine::Ref<engine::SceneObject>& spawned : spawnedObjects) {
    if (engine::SceneObject* object = spawned.Get()) GetEngine().Destroy(*object);
  }
  spawnedObjects.clear();
}

// Returns an offset to add to the spawner's position, not a place in the world. The upper bound is
// not drawn itself: 2 leaves left and right, 3 adds the centre. Either way it costs exactly one
// draw.
engine::Vec3 ObjectSpawner::ChooseSpawnPos(bool preventCentre) {
  switch (static_cast<SpawnPosEnum>(Main::GetSeededRandomInt(0, preventCentre ? 2 : 3))) {
    case SpawnPosEnum::left:
      return leftPos;
    case SpawnPosEnum::right:
      return rightPos;
    case SpawnPosEnum::centre:
      return centrePos;
  }
  return centrePos;
}

// Two draws in a fixed order: first the side, then the height. Like ChooseSpawnPos it gives an
// offset from the spawner.
engine::Vec3 ObjectSpawner::ChooseOffscreenSpawnPos() {
  const float x = Main::GetSeededRandomBool() ? offScreenLeftX : offScreenRightX;
  const float y = Main::GetSeededRandomFloat(offscreenYMin, offscreenYMax);
  return {x, y, 0};
}

bool ObjectSpawner::AboveTheTop() const {
  return GetTransform().Position().y > GameManager::mountainHeight;
}

engine::Vec3 ObjectSpawner::SpawnerPosition() const {
  return GetTransform().Position();
}

void ObjectSpawner::Update() {
  // The tutorial places its few objects where its lessons need them.
  if (InTutorial()) return;
  const engine::Vec3 spawner = SpawnerPosition();
  for (const engine::Ref<engine::SceneObject>& spawned : spawnedObjects) {
    engine::SceneObject* object = spawned.Get();
    // Objects may already be gone or on their way out, for instance after a KillArea took them.
    if (object == nullptr || object->IsDestroyRequested()) continue;
    const engine::Vec3 p = object->GetTransform().Position();
    if (p.y - spawner.y > kLeftBehindAbove || spawner.y - p.y > kLeftBehindBelow ||
        std::abs(p.x - spawner.x) > kLeftBehindSide) {
      GetEngine().Destroy(*object);
    }
  }
  // Asks for no extra slot; it drops the references to the objects just destroyed and applies the
  // limit.
  MakeRoom(0);
}

// `room` is the number of objects about to be added: Create passes 1, so the list still fits
// within kMostLiveObjects after the new one joins.
void ObjectSpawner::MakeRoom(size_t room) {
  std::erase_if(spawnedObjects, [](const engine::Ref<engine::SceneObject>& spawned) {
    return !spawned || spawned->IsDestroyRequested();
  });
  // Oldest first: in a pile-up those are the pickups the climber stopped short of.
  while (!spawnedObjects.empty() && spawnedObjects.size() + room > kMostLiveObjects) {
    // The front reference can be followed because the empty ones were erased above.
    GetEngine().Destroy(*spawnedObjects.front());
    spawnedObjects.erase(spawnedObjects.begin());
  }
}

engine::SceneObject* ObjectSpawner::Create(engine::TemplateHandle prefab,
                                           engine::Vec3 worldPosition) {
  MakeRoom(1);
  engine::SceneObject* object = GetEngine().Instantiate(prefab, nullptr, worldPosition);
  if (object != nullptr) spawnedObjects.emplace_back(object);
  return object;
}

void ObjectSpawner::Log(const char* kind, const engine::SceneObject* object, std::string detail) {
  if (object == nullptr) return;
  SpawnLog::Of(GetEngine()).Record(kind, object->GetTransform().Position(), std::move(detail));
}

// The draw is made even when the timer is gone, which keeps the sequence the same.
void ObjectSpawner::Rearm(const engine::Ref<SimpleTimer>& timer, float lo, float hi) {
  const float duration = Main::GetSeededRandomFloat(lo, hi);
  if (SimpleTimer* t = timer.Get()) t->ResetTimer(duration);
}

void ObjectSpawner::SpawnRock() {
  // Returns without rearming, so once the spawner is above the summit this timer stays finished
  // and rocks end for the run. Coins, powerups and herbs do the same; birds and gusts have no such
  // check and go on.
  if (AboveTheTop()) return;
  const engine::Vec3 offset = ChooseSpawnPos(false);
  // The rock's own random turn, if its template asks for one, is drawn as it wakes in here.
  Log("rock", Create(rockPrefab, SpawnerPosition() + offset));
  const float k = HazardFactor(powerup_ReduceObstaclesActive);
  const float d = GameManager::difficultyLevel;
  // The upper end is clamped against the lower one, so the range can never turn inside out. If the
  // base range were 4 to 6, then at d = 8 it would shrink to 0.5 to 0.75, and both ends would
  // become 1.
  const float lo = std::clamp(k * rockSpawnMinTimer / d, kShortestInterval, kLongestInterval);
  const float hi = std::clamp(k * rockSpawnMaxTimer / d, lo, kLongestInterval);
  Rearm(rockSpawnTimer, lo, hi);
}

void ObjectSpawner::SpawnBird() {
  const engine::Vec3 offset = ChooseOffscreenSpawnPos();
  Log("bird", Create(birdPrefab, SpawnerPosition() + offset));
  const float k = HazardFactor(powerup_ReduceObstaclesActive);
  const float d = GameManager::difficultyLevel;
  const float lo = std::clamp(k * birdSpawnMinTimer / d, kShortestInterval, kLongestInterval);
  const float hi = std::clamp(k * birdSpawnMaxTimer / d, lo, kLongestInterval);
  Rearm(birdSpawnTimer, lo, hi);
}

void ObjectSpawner::SpawnCoin() {
  if (AboveTheTop()) return;
  engine::Vec3 offset = ChooseSpawnPos(false);
  if (powerup_CoinRainActive) offset.y -= kCoinRainDrop;
  Log("coin", Create(coinPrefab, SpawnerPosition() + offset));
  // In a coin rain at d = 1, a bound of 10 seconds becomes 2.
  const float c = CoinFactor(powerup_CoinRainActive);
  const float m = PickupFactor(GameManager::difficultyLevel);
  const float lo = std::clamp(c * coinSpawnMinTimer / m, kShortestInterval, kLongestInterval);
  const float hi = std::clamp(c * coinSpawnMaxTimer / m, lo, kLongestInterval);
  Rearm(coinSpawnTimer, lo, hi);
}

void ObjectSpawner::SpawnPowerup() {
  if (AboveTheTop()) return;
  const engine::Vec3 offset = ChooseSpawnPos(false);
  engine::SceneObject* object = Create(powerupPrefab, SpawnerPosition() + offset);
  // Drawn after the object is made, and even if making it failed, so the sequence does not depend
  // on the outcome.
  const auto type = static_cast<PowerupType>(Main::GetSeededRandomInt(0, kPowerupTypeCount));
  if (Powerup* powerup = object != nullptr ? object->GetComponent<Powerup>() : nullptr) {
    powerup->powerupType = type;
    powerup->SetAppearanceAndDuration();
  }
  Log("powerup", object, PowerupTypeName(type));
  float lo = powerupSpawnMinTimer;
  float hi = powerupSpawnMaxTimer;
  // Only the endless climb stretches the interval: at d = 3 a bound of 20 seconds becomes 30.
  // Other modes use the set range as it is, without clamping.
  if (InInfinite()) {
    const float m = PickupFactor(GameManager::difficultyLevel);
    lo = std::clamp(powerupSpawnMinTimer * m, kShortestInterval, kLongestInterval);
    hi = std::clamp(powerupSpawnMaxTimer * m, kShortestInterval, kLongestInterval);
  }
  Rearm(powerupSpawnTimer, lo, hi);
}

void ObjectSpawner::CreateHerb(engine::Vec3 worldPosition, bool stamina) {
  engine::SceneObject* object = Create(herbPrefab, worldPosition);
  if (Herb* herb = object != nullptr ? object->GetComponent<Herb>() : nullptr) herb->Init(stamina);
  Log("herb", object, stamina ? "stamina" : "health");
}

void ObjectSpawner::SpawnHerb() {
  if (AboveTheTop()) return;
  const float y = SpawnerPosition().y;
  // The last height starts at 0, so the first herb of a run also waits until the spawner is at
  // least kHerbSpacing up.
  if (y - lastSpawnedHerbHeight < kHerbSpacing) {
    // Too close above the last herb: try again soon, whatever the mode or difficulty.
    Rearm(herbSpawnTimer, 0.5f * herbSpawnMinTimer, 0.5f * herbSpawnMaxTimer);
    return;
  }
  lastSpawnedHerbHeight = y;
  // True keeps herbs out of the centre, so they appear on the left or right only. The stamina draw
  // must stay behind this one and the creation.
  const engine::Vec3 offset = ChooseSpawnPos(true);
  engine::SceneObject* object = Create(herbPrefab, SpawnerPosition() + offset);
  const bool stamina = Main::GetSeededRandomBool();
  if (Herb* herb = object != nullptr ? object->GetComponent<Herb>() : nullptr) herb->Init(stamina);
  Log("herb", object, stamina ? "stamina" : "health");
  float lo = herbSpawnMinTimer;
  float hi = herbSpawnMaxTimer;
  if (InInfinite()) {
    const float m = PickupFactor(GameManager::difficultyLevel);
    lo = std::clamp(herbSpawnMinTimer * m, kShortestInterval, kLongestInterval);
    hi = std::clamp(herbSpawnMaxTimer * m, kShortestInterval, kLongestInterval);
  }
  Rearm(herbSpawnTimer, lo, hi);
}

void ObjectSpawner::ActivateWind() {
  const float f = WindFactor(GameManager::difficultyLevel);
  // The gust makes its own draws first.
  if (Wind* wind = windSpawner.Get()) wind->ActivateWind(f);
  // At d = 4 the factor is 2: a bound of 30 seconds becomes 15, while one of 12 would become 6 and
  // is held at 8.
  const float lo = std::clamp(windMinTimer / f, kShortestWindInterval, kLongestInterval);
  const float hi = std::clamp(windMaxTimer / f, lo, kLongestInterval);
  Rearm(windTimer, lo, hi);
}

// Meant to be called after the flag has changed, both when the effect starts and when it ends,
// since the flag picks the branch. On starting it also removes the hazards already in play; coins
// and other objects without a DamagingObject stay.
void ObjectSpawner::ReduceObstaclesPowerupEffect() {
  if (powerup_ReduceObstaclesActive) {
    for (const engine::Ref<engine::SceneObject>& spawned : spawnedObjects) {
      const engine::SceneObject* object = spawned.Get();
      if (object == nullptr) continue;
      if (DamagingObject* hazard = object->GetComponent<DamagingObject>())
        hazard->RemoveViaPowerup();
    }
  }
  // Doubling keeps the time already counted; halving keeps the fraction done.
  const float factor = powerup_ReduceObstaclesActive ? 2.0f : 0.5f;
  // A timer at 4 of 10 seconds goes to 4 of 20 when the effect starts. If it ends at 16 of 20, the
  // timer goes to 8 of 10.
  for (const engine::Ref<SimpleTimer>* timer : {&rockSpawnTimer, &birdSpawnTimer}) {
    if (SimpleTimer* t = timer->Get())
      t->UpdateDuration(t->Duration * factor, !powerup_ReduceObstaclesActive);
  }
}

// The tutorial calls place one object at a fixed spot and rearm nothing, as StartSpawning leaves
// the timers unused in that mode.
void ObjectSpawner::TutorialSpawnRock() {
  Log("rock", Create(rockPrefab, SpawnerPosition() + centrePos));
}

void ObjectSpawner::TutorialSpawnCoin() {
  Log("coin", Create(coinPrefab, SpawnerPosition() + centrePos));
}

void ObjectSpawner::TutorialSpawnPowerup() {
  engine::SceneObject* object = Create(powerupPrefab, SpawnerPosition() + centrePos);
  if (Powerup* powerup = object != nullptr ? object->GetComponent<Powerup>() : nullptr) {
    // The type is fixed instead of drawn, and must be set before the look is refreshed.
    powerup->powerupType = PowerupType::HealthRegen;
    powerup->SetAppearanceAndDuration();
  }
  Log("powerup", object, PowerupTypeName(PowerupType::HealthRegen));
}

// yPos is a height in the world, while x is taken from the spawner: stamina herbs go to the left
// position and health herbs to the right.
void ObjectSpawner::TutorialSpawnHerb(bool stamina, float yPos) {
  const engine::Vec3 spawner = SpawnerPosition();
  const float x = spawner.x + (stamina ? leftPos.x : rightPos.x);
  CreateHerb({x, yPos, spawner.z}, stamina);
}

}  // namespace handhold
