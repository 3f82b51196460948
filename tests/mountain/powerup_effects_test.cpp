// The two powerups the spawner applies: ReduceObstacles (hazards on the face shrink away
// harmlessly, the running rock and bird countdowns double, then halve when it ends) and CoinRain
// (a coin at once inside the view, then one a second until it ends).
#include "mountain/burst_effect.h"
#include "mountain/damaging_object.h"
#include "mountain/powerup_timer.h"
#include "spawn_fixture.h"

namespace handhold {
namespace {

using PowerupEffectTest = test::SpawnFixture;

TEST_F(PowerupEffectTest, ReduceObstaclesRemovesHazardsAndDoublesThenHalvesRunningCountdowns) {
  Begin(GameMode::Infinite);
  spawner->SpawnRock();
  spawner->SpawnBird();
  spawner->SpawnCoin();
  t.Step(30);
  ASSERT_EQ(Live<DamagingObject>().size(), 2u);
  const float health = pc->currentHealth;
  const float rockDuration = RockTimer().Duration, rockCounted = RockTimer().TimeCounted;
  const float birdDuration = BirdTimer().Duration, birdCounted = BirdTimer().TimeCounted;
  ASSERT_GT(rockCounted, 0);

  gm->ActivatePowerup(PowerupType::ReduceObstacles, 10);
  EXPECT_TRUE(spawner->powerup_ReduceObstaclesActive);
  EXPECT_FLOAT_EQ(RockTimer().Duration, rockDuration * 2);
  EXPECT_FLOAT_EQ(RockTimer().TimeCounted, rockCounted) << "the time already counted stays";
  EXPECT_FLOAT_EQ(BirdTimer().Duration, birdDuration * 2);
  EXPECT_FLOAT_EQ(BirdTimer().TimeCounted, birdCounted);
  for (DamagingObject* hazard : Live<DamagingObject>()) EXPECT_TRUE(hazard->despawning);
  // A second pickup while it runs removes again and doubles again.
  gm->ActivatePowerup(PowerupType::ReduceObstacles, 10);
  EXPECT_FLOAT_EQ(RockTimer().Duration, rockDuration * 4);

  t.StepSeconds(0.3);
  EXPECT_TRUE(Live<DamagingObject>().empty()) << "rock and bird shrank away";
  EXPECT_EQ(Live<Coin>().size(), 1u) << "pickups stay";
  EXPECT_TRUE(t.GetEngine().FindComponents<BurstEffect>().empty()) << "no burst";
  EXPECT_EQ(pc->currentHealth, health) << "no harm";

  const float fraction = RockTimer().TimeCounted / RockTimer().Duration;
  const float longDuration = RockTimer().Duration;
  gm->PowerupTimerComplete(PowerupType::ReduceObstacles);
  EXPECT_FALSE(spawner->powerup_ReduceObstaclesActive);
  EXPECT_FLOAT_EQ(RockTimer().Duration, longDuration / 2);
  EXPECT_FLOAT_EQ(RockTimer().TimeCounted / RockTimer().Duration, fraction)
      << "the same share is done";
}

TEST_F(PowerupEffectTest, CoinRainDropsACoinAtOnceThenOneASecondUntilItEnds) {
  Begin(GameMode::Infinite, 100, 10);
  gm->ActivatePowerup(PowerupType::CoinRain, 5);
  ASSERT_EQ(SpawnsOf("coin").size(), 1u);
  EXPECT_FLOAT_EQ(SpawnsOf("coin")[0].position.y, 3) << "7 below the spawner, inside the view";
  EXPECT_FLOAT_EQ(CoinTimer().Duration, 1);
  EXPECT_EQ(CoinTimer().TimeCounted, 0);

  t.StepSeconds(4.5);
  const auto rain = SpawnsOf("coin");
  ASSERT_EQ(rain.size(), 5u);
  for (const SpawnLogEntry& coin : rain) EXPECT_FLOAT_EQ(coin.position.y, 3);

  // The rain ends at 5 s; the countdown running then finishes short, the next is drawn normally.
  t.StepSeconds(2.0);
  EXPECT_FALSE(spawner->powerup_CoinRainActive);
  const auto after = SpawnsOf("coin");
  EXPECT_FLOAT_EQ(after.back().position.y, 10);
  EXPECT_GE(CoinTimer().Duration, 3);
  EXPECT_LE(CoinTimer().Duration, 5);
}

}  // namespace
}  // namespace handhold
