// The object spawner's seeded countdowns: the first draws of a run, the intervals by difficulty,
// mode and powerup, the kinds that stop above a timed climb's summit, the tutorial's silence, the
// lanes, the herb spacing, and starting, stopping and clearing between runs.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/diagnostics/run_summary.h"
#include "mountain/damaging_object.h"
#include "mountain/herb.h"
#include "mountain/powerup.h"
#include "spawn_fixture.h"

namespace handhold {
namespace {

using ObjectSpawnerTest = test::SpawnFixture;

TEST_F(ObjectSpawnerTest, TheFirstSixDrawsOfARunArmTheCountdownsInOrderAndRepeatOnRetry) {
  // Base seed 151800 with "Infinite" seeds 77852792; these are that generator's first six
  // float draws over each kind's range, in the order rock, coin, bird, herb, powerup, wind.
  Begin(GameMode::Infinite);
  struct Expect {
    SimpleTimer& timer;
    float duration;
  };
  // Called once after Begin and again after the retry, against the same numbers: a run must seed
  // the generator afresh before its first draw.
  const auto check = [&] {
    // The order of the draws matters as much as their ranges: swapping two would hand each kind
    // the other's random number and change both durations.
    const Expect expected[] = {
        {RockTimer(), 5.1420336f}, {CoinTimer(), 3.8429837f},         {BirdTimer(), 6.2035155f},
        {HerbTimer(), 10.547602f}, {PowerupSpawnTimer(), 30.949589f}, {WindTimer(), 34.635994f},
    };
    for (const Expect& e : expected) {
      EXPECT_FLOAT_EQ(e.timer.Duration, e.duration);
      EXPECT_TRUE(e.timer.IsTimerActive());
      EXPECT_FALSE(e.timer.Repeat);
      EXPECT_FALSE(e.timer.usesUnscaledTime);
    }
  };
  check();

  // 5.2 s is just past the rock's 5.14 s and short of the bird's 6.20 s. The coin that came at
  // 3.84 s re-armed for at least 3 s, so a second one cannot come before 6.84 s and the log holds
  // two entries.
  t.StepSeconds(5.2);
  ASSERT_EQ(SpawnsOf("rock").size(), 1u);
  // The summary lists it with the tick it came on and where it appeared.
  // The coin's countdown (3.84 s) ended first.
  const nlohmann::json spawns = t.GetEngine().System<engine::RunSummary>().Collect()["spawns"];
  ASSERT_EQ(spawns.size(), 2u);
  EXPECT_EQ(spawns[0]["kind"], "coin");
  const nlohmann::json& rock = spawns[1];
  EXPECT_EQ(rock["kind"], "rock");
  EXPECT_EQ(rock["tick"], SpawnsOf("rock")[0].tick);
  // 5.142 s at 60 ticks a second is 308.5 ticks. The bounds, 308.4 and 310.6, admit ticks 309 and
  // 310, which leaves room for the tick Begin has already run.
  EXPECT_GE(rock["tick"].get<int>(), 5.14 * 60);
  EXPECT_LE(rock["tick"].get<int>(), 5.16 * 60 + 1);
  EXPECT_EQ(rock["position"][1], 10);

  gm->GameOver();
  t.GetEngine().GetTime().SetTimeScale(1);
  gm->StartNewGame();
  check();
  EXPECT_TRUE(Live<DamagingObject>().empty()) << "the new run cleared the old rock";
}

enum class Kind { Rock, Bird, Coin, Powerup, Herb, Wind };

// Runs the kind's handler once and returns the countdown it re-armed.
SimpleTimer& Fire(ObjectSpawner& spawner, Kind kind) {
  switch (kind) {
    case Kind::Rock:
      spawner.SpawnRock();
      return *spawner.rockSpawnTimer;
    case Kind::Bird:
      spawner.SpawnBird();
      return *spawner.birdSpawnTimer;
    case Kind::Coin:
      spawner.SpawnCoin();
      return *spawner.coinSpawnTimer;
    case Kind::Powerup:
      spawner.SpawnPowerup();
      return *spawner.powerupSpawnTimer;
    case Kind::Herb:
      spawner.SpawnHerb();
      return *spawner.herbSpawnTimer;
    case Kind::Wind:
      spawner.ActivateWind();
      return *spawner.windTimer;
  }
  // Not reached by the six kinds, which all return inside the switch; it gives the function a
  // return value on each path.
  return *spawner.windTimer;
}

struct IntervalCase {
  const char* what;
  GameMode mode;
  float difficulty;
  bool reduceObstacles;
  bool coinRain;
  Kind kind;
  float lo, hi;
};

TEST_F(ObjectSpawnerTest, ReArmedIntervalsFollowDifficultyModeAndPowerups) {
  // Rocks and birds divide 5 to 8 s by the difficulty, with a floor of 1 s: at 6 that is 0.83
  // raised to 1, up to 1.33, and at 30 both ends are 1. ReduceObstacles doubles the interval, so a
  // bird at difficulty 2 is back at 5 to 8. Coins shorten too, while powerups and herbs grow rarer
  // in the endless climb and keep their interval in the timed one.
  const IntervalCase cases[] = {
      {"rock d1", GameMode::Infinite, 1, false, false, Kind::Rock, 5, 8},
      {"rock d6 clamps at 1", GameMode::Infinite, 6, false, false, Kind::Rock, 1, 8.0f / 6},
      {"rock d30", GameMode::Infinite, 30, false, false, Kind::Rock, 1, 1},
      {"rock fixed d6", GameMode::FixedHeight, 6, false, false, Kind::Rock, 1, 8.0f / 6},
      {"rock reduced", GameMode::Infinite, 1, true, false, Kind::Rock, 10, 16},
      {"bird d1", GameMode::Infinite, 1, false, false, Kind::Bird, 5, 8},
      {"bird d6", GameMode::Infinite, 6, false, false, Kind::Bird, 1, 8.0f / 6},
      {"bird reduced d2", GameMode::Infinite, 2, true, false, Kind::Bird, 5, 8},
      {"coin d1", GameMode::Infinite, 1, false, false, Kind::Coin, 3, 5},
      {"coin d5", GameMode::Infinite, 5, false, false, Kind::Coin, 1.5f, 2.5f},
      {"coin rain", GameMode::Infinite, 1, false, true, Kind::Coin, 1, 1},
      {"powerup d1", GameMode::Infinite, 1, false, false, Kind::Powerup, 25, 35},
      {"powerup d5 slower", GameMode::Infinite, 5, false, false, Kind::Powerup, 50, 70},
      {"powerup d9 clamps", GameMode::Infinite, 9, false, false, Kind::Powerup, 75, 100},
      {"powerup fixed d5", GameMode::FixedHeight, 5, false, false, Kind::Powerup, 25, 35},
      {"herb d1", GameMode::Infinite, 1, false, false, Kind::Herb, 8, 12},
      {"herb d5", GameMode::Infinite, 5, false, false, Kind::Herb, 16, 24},
      {"herb fixed d5", GameMode::FixedHeight, 5, false, false, Kind::Herb, 8, 12},
      {"wind d1", GameMode::Infinite, 1, false, false, Kind::Wind, 20, 40},
      {"wind d4", GameMode::Infinite, 4, false, false, Kind::Wind, 10, 20},
      {"wind d10 clamps at 8", GameMode::FixedHeight, 10, false, false, Kind::Wind, 8, 10},
  };
  for (const IntervalCase& c : cases) {
    SCOPED_TRACE(c.what);
    // With no summit to reach, the timed climb's kinds keep re-arming; a kind above the summit
    // would leave its countdown stopped and fail the check in the loop.
    Begin(c.mode, std::numeric_limits<float>::infinity());
    GameManager::difficultyLevel = c.difficulty;
    spawner->powerup_ReduceObstaclesActive = c.reduceObstacles;
    spawner->powerup_CoinRainActive = c.coinRain;
    float lowest = std::numeric_limits<float>::max();
    float highest = 0;
    for (int i = 0; i < 300; ++i) {
      spawner->lastSpawnedHerbHeight = -1000;  // no spacing pause
      const SimpleTimer& timer = Fire(*spawner, c.kind);
      ASSERT_TRUE(timer.IsTimerActive());
      ASSERT_EQ(timer.TimeCounted, 0);
      lowest = std::min(lowest, timer.Duration);
      highest = std::max(highest, timer.Duration);
    }
    // The extremes must come within 3% of the range's width: for rocks at difficulty 1, below 5.09
    // and above 7.91. The chance that 300 even draws all miss such an end is about 1 in 10,000.
    // The 1e-4 keeps ranges of zero width, such as the coin rain's, from failing on rounding.
    const float slack = (c.hi - c.lo) * 0.03f + 1e-4f;
    EXPECT_GE(lowest, c.lo - 1e-4f);
    EXPECT_LE(highest, c.hi + 1e-4f);
    EXPECT_LE(lowest, c.lo + slack) << "the draws reach down to the bound";
    EXPECT_GE(highest, c.hi - slack) << "the draws reach up to the bound";
    // The next case builds a new cast in the same engine, so this one is taken down first: the
    // objects while their spawner still exists, then the cast, then a tick to carry the
    // destruction out.
    spawner->ClearSpawnedObjects();
    t.GetEngine().Destroy(gm->GetObject());
    t.GetEngine().Destroy(spawner->GetObject());
    t.GetEngine().Destroy(pc->GetObject());
    t.GetEngine().Destroy(controller->GetObject());
    t.GetEngine().Destroy(wind->GetObject());
    t.Step();
  }
}

TEST_F(ObjectSpawnerTest, AboveATimedClimbsSummitOnlyBirdsAndGustsGoOn) {
  struct Case {
    const char* what;
    GameMode mode;
    float spawnerY;
    std::set<std::string> kinds;
  };
  const Case cases[] = {
      {"below the summit",
       GameMode::FixedHeight,
       90,
       {"rock", "coin", "bird", "herb", "powerup", "gust"}},
      {"above the summit", GameMode::FixedHeight, 101, {"bird", "gust"}},
      {"endless climb at any height",
       GameMode::Infinite,
       5000,
       {"rock", "coin", "bird", "herb", "powerup", "gust"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Begin(c.mode, 100, c.spawnerY);
    SpawnLog::Of(t.GetEngine()).Clear();
    // Long enough for each kind to finish a countdown: at difficulty 1 the longest is the wind's,
    // at most 40 s.
    t.StepSeconds(80);
    std::set<std::string> seen;
    for (const SpawnLogEntry& entry : Spawns()) seen.insert(entry.kind);
    EXPECT_EQ(seen, c.kinds);
    // True for the second case alone. There a rock, coin, herb or powerup countdown ends once,
    // places nothing and stays stopped, while birds and gusts re-arm.
    if (c.spawnerY > 100 && c.mode == GameMode::FixedHeight) {
      for (SimpleTimer* stopped : {&RockTimer(), &CoinTimer(), &HerbTimer(), &PowerupSpawnTimer()})
        EXPECT_FALSE(stopped->IsTimerActive()) << "a kind that met the top is not re-armed";
      EXPECT_TRUE(BirdTimer().IsTimerActive());
      EXPECT_TRUE(WindTimer().IsTimerActive());
    }
    spawner->ClearSpawnedObjects();
    for (engine::Component* c2 :
         std::initializer_list<engine::Component*>{gm, spawner, pc, controller, wind})
      t.GetEngine().Destroy(c2->GetObject());
    t.Step();
  }
}

TEST_F(ObjectSpawnerTest, TheTutorialStartsNoCountdownAndPlacesItsLessonsObjects) {
  Begin(GameMode::Tutorial, 100, 20);
  for (SimpleTimer* timer :
       {&RockTimer(), &BirdTimer(), &CoinTimer(), &HerbTimer(), &PowerupSpawnTimer(), &WindTimer()})
    EXPECT_FALSE(timer->IsTimerActive());
  t.StepSeconds(60);
  EXPECT_TRUE(Spawns().empty());

  spawner->TutorialSpawnRock();
  spawner->TutorialSpawnCoin();
  spawner->TutorialSpawnPowerup();
  // 62 and 65 are 3 apart, under the 8 that spaces the herbs of a normal run, so the lessons'
  // herbs must bypass that rule.
  spawner->TutorialSpawnHerb(false, 62);
  spawner->TutorialSpawnHerb(true, 65);
  ASSERT_EQ(spawner->spawnedObjects.size(), 5u);
  const auto at = [&](size_t i) { return spawner->spawnedObjects[i]->GetTransform().Position(); };
  EXPECT_EQ(at(0), (engine::Vec3{0, 20, 0}));
  EXPECT_EQ(at(1), (engine::Vec3{0, 20, 0}));
  EXPECT_EQ(at(2), (engine::Vec3{0, 20, 0}));
  EXPECT_EQ(at(3), (engine::Vec3{3, 62, 0})) << "a health herb on the right lane";
  EXPECT_EQ(at(4), (engine::Vec3{-3, 65, 0})) << "a stamina herb on the left lane";
  const Powerup* powerup = spawner->spawnedObjects[2]->GetComponent<Powerup>();
  EXPECT_EQ(powerup->powerupType, PowerupType::HealthRegen);
  EXPECT_EQ(powerup->duration, 10);
  EXPECT_FALSE(spawner->spawnedObjects[3]->GetComponent<Herb>()->staminaHerb);
  EXPECT_TRUE(spawner->spawnedObjects[4]->GetComponent<Herb>()->staminaHerb);
}

TEST_F(ObjectSpawnerTest, ObjectsAppearInTheLanesAndBirdsBesideTheViewBelowTheSpawner) {
  Begin(GameMode::Infinite, 100, 30);
  // Off centre, so lanes fixed in the world would fail: the lanes are the spawner's x and 3 to
  // either side, here 1 - 3, 1 and 1 + 3.
  spawner->GetTransform().SetPosition({1, 30, 0});
  const std::set<float> lanes = {-2, 1, 4};
  std::set<float> rockLanes;
  std::set<float> birdSides;
  for (int i = 0; i < 200; ++i) {
    spawner->SpawnRock();
    spawner->SpawnCoin();
    spawner->SpawnPowerup();
    spawner->SpawnBird();
  }
  for (const char* kind : {"rock", "coin", "powerup"}) {
    SCOPED_TRACE(kind);
    std::set<float> seen;
    for (const SpawnLogEntry& e : SpawnsOf(kind)) {
      seen.insert(e.position.x);
      EXPECT_EQ(e.position.y, 30);
    }
    EXPECT_EQ(seen, lanes);
  }
  float lowest = 100, highest = -100;
  for (const SpawnLogEntry& e : SpawnsOf("bird")) {
    birdSides.insert(e.position.x);
    lowest = std::min(lowest, e.position.y);
    highest = std::max(highest, e.position.y);
  }
  // Birds start 9 to either side of the spawner, 1 - 9 and 1 + 9, and 7 to 20 below it, from 30 -
  // 20 = 10 up to 30 - 7 = 23. The last two checks want the draws to come within half a unit of
  // both ends.
  EXPECT_EQ(birdSides, (std::set<float>{-8, 10}));
  EXPECT_GE(lowest, 10);
  EXPECT_LE(highest, 23);
  EXPECT_LT(lowest, 10.5f);
  EXPECT_GT(highest, 22.5f);
}

TEST_F(ObjectSpawnerTest, HerbsKeepOffTheCentreLaneAndEightUnitsApartInHeight) {
  Begin(GameMode::Infinite, 100, 0);
  spawner->lastSpawnedHerbHeight = 0;
  // Less than 8 above the last herb: nothing, and a retry in half the usual interval.
  spawner->GetTransform().SetPosition({0, 7.5f, 0});
  for (int i = 0; i < 50; ++i) {
    spawner->SpawnHerb();
    EXPECT_GE(HerbTimer().Duration, 4);
    EXPECT_LE(HerbTimer().Duration, 6);
  }
  EXPECT_TRUE(SpawnsOf("herb").empty());

  std::set<float> lanes;
  std::set<std::string> kinds;
  for (int i = 1; i <= 100; ++i) {
    // Steps of 8.5 clear the spacing of 8: heights 16, 24.5 and so on to 857.5. The second call
    // finds a distance of 0, so 200 calls leave 100 herbs.
    spawner->GetTransform().SetPosition({0, 7.5f + 8.5f * static_cast<float>(i), 0});
    spawner->SpawnHerb();
    spawner->SpawnHerb();  // the same height again: spaced out
  }
  const auto herbs = SpawnsOf("herb");
  ASSERT_EQ(herbs.size(), 100u);
  for (const SpawnLogEntry& e : herbs) {
    lanes.insert(e.position.x);
    kinds.insert(e.detail);
  }
  EXPECT_EQ(lanes, (std::set<float>{-3, 3}));
  EXPECT_EQ(kinds, (std::set<std::string>{"stamina", "health"}));
  EXPECT_FLOAT_EQ(spawner->lastSpawnedHerbHeight, 857.5f);

  // A new run forgets it, so a retry meets the herbs of the first run.
  gm->GameOver();
  t.GetEngine().GetTime().SetTimeScale(1);
  gm->StartNewGame();
  EXPECT_FLOAT_EQ(spawner->lastSpawnedHerbHeight, 0);
}

TEST_F(ObjectSpawnerTest, ARetryInTheSameSceneRepeatsTheFirstRunsSpawns) {
  Begin(GameMode::Infinite);
  // Each run's spawns, with their ticks counted from the run's start.
  auto runOf = [&](uint64_t start) {
    t.StepSeconds(40);
    std::vector<std::string> out;
    for (const SpawnLogEntry& e : Spawns()) {
      out.push_back(fmt::format("{} {} {} {} {}", e.tick - start, e.kind, e.position.x,
                                e.position.y, e.detail));
    }
    SpawnLog::Of(t.GetEngine()).Clear();
    return out;
  };
  // The first run started inside the tick that Begin ran, so its start is one tick back. The retry
  // starts between ticks and takes the count as it stands; without the - 1 the two lists would
  // differ by one in each tick.
  const std::vector<std::string> first = runOf(t.GetEngine().GetTime().TickCount() - 1);
  gm->GameOver();
  t.GetEngine().GetTime().SetTimeScale(1);
  gm->StartNewGame();
  const std::vector<std::string> retry = runOf(t.GetEngine().GetTime().TickCount());
  EXPECT_EQ(retry, first);
  // Guards against an empty proof: with no herb in the 40 s, a herb height left over from the
  // first run would go unnoticed.
  EXPECT_NE(std::find_if(first.begin(), first.end(),
                         [](const std::string& s) { return s.find("herb") != std::string::npos; }),
            first.end());
}

TEST_F(ObjectSpawnerTest, GameOverStopsEveryCountdownAndANewRunListensOnce) {
  Begin(GameMode::Infinite);
  gm->GameOver();
  for (SimpleTimer* timer : {&RockTimer(), &BirdTimer(), &CoinTimer(), &HerbTimer(),
                             &PowerupSpawnTimer(), &WindTimer()}) {
    EXPECT_FALSE(timer->IsTimerActive());
    EXPECT_EQ(timer->TimeCounted, 0);
    // A listener left behind would be joined by the new run's own, and one finished countdown
    // would then drop two rocks, which the last check would catch.
    EXPECT_EQ(timer->TimerComplete.ListenerCount(), 0u);
  }
  t.GetEngine().GetTime().SetTimeScale(1);
  gm->StartNewGame();
  SpawnLog::Of(t.GetEngine()).Clear();
  // Past the first rock at 5.14 s, and short of a second, which is at least 5 s later.
  t.StepSeconds(5.2);
  EXPECT_EQ(SpawnsOf("rock").size(), 1u) << "one rock per completed countdown";
}

}  // namespace
}  // namespace handhold
