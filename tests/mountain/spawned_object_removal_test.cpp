// What the spawner removes by itself: whatever has left the play area, and the oldest objects of a
// pile-up that a climber who stopped climbing leaves above the view.
#include <gtest/gtest.h>

#include <vector>

#include "mountain/coin.h"
#include "spawn_fixture.h"

namespace handhold {
namespace {

using SpawnedObjectRemoval = test::SpawnFixture;

TEST_F(SpawnedObjectRemoval, WhatLeavesThePlayAreaInAnyDirectionGoesOnTheNextTick) {
  Begin(GameMode::Infinite, 100, 50);
  struct Case {
    const char* where;
    engine::Vec3 offset;  // from the spawner
    bool removed;
  };
  // The top and left bounds are tested one unit to either side, the bottom and right ones one unit
  // beyond.
  const Case cases[] = {
      {"still above the view", {0, ObjectSpawner::kLeftBehindAbove - 1, 0}, false},
      {"left above a view that fell", {0, ObjectSpawner::kLeftBehindAbove + 1, 0}, true},
      {"in the lower view", {3, -20, 0}, false},
      {"past the bottom", {0, -ObjectSpawner::kLeftBehindBelow - 1, 0}, true},
      {"beside the view", {-ObjectSpawner::kLeftBehindSide + 1, -10, 0}, false},
      {"past the left edge", {-ObjectSpawner::kLeftBehindSide - 1, -10, 0}, true},
      {"past the right edge", {ObjectSpawner::kLeftBehindSide + 1, -10, 0}, true},
  };
  const engine::Vec3 origin = spawner->GetTransform().Position();
  // Refs rather than raw pointers: a Ref to a destroyed object tests false, so it can be read
  // after the tick that removed the coin.
  std::vector<engine::Ref<engine::SceneObject>> coins;
  for (const Case& c : cases) {
    spawner->TutorialSpawnCoin();
    // The new coin is the last entry of spawnedObjects, and it is moved into place before a tick
    // can remove it.
    engine::SceneObject& coin = *spawner->spawnedObjects.back();
    coin.GetTransform().SetPosition(origin + c.offset);
    coins.emplace_back(&coin);
  }
  t.Step();
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(!coins[i], cases[i].removed) << cases[i].where;
  }
}

TEST_F(SpawnedObjectRemoval, APileUpKeepsTheNewestObjectsUpToTheBound) {
  Begin(GameMode::Infinite, 100, 50);
  constexpr size_t kExtra = 5;
  std::vector<engine::Ref<engine::SceneObject>> coins;
  // No tick runs inside the loop, so the bound is exceeded by all 5 extras before the spawner gets
  // to trim. The coins start at the spawner's height, inside the play area, so the bound alone can
  // remove them.
  for (size_t i = 0; i < ObjectSpawner::kMostLiveObjects + kExtra; ++i) {
    spawner->SpawnCoin();
    coins.push_back(spawner->spawnedObjects.back());
  }
  t.Step();
  EXPECT_EQ(Live<Coin>().size(), ObjectSpawner::kMostLiveObjects);
  for (size_t i = 0; i < coins.size(); ++i) {
    // Entry i is the i-th coin spawned, so coins 0 to 4 must be gone and coin 5 is the oldest
    // left.
    EXPECT_EQ(static_cast<bool>(coins[i]), i >= kExtra) << "coin " << i << ", oldest first";
  }
  EXPECT_EQ(SpawnsOf("coin").size(), coins.size()) << "every one was spawned and logged";
}

}  // namespace
}  // namespace handhold
