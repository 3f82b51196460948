// The run controller: scene start by mode, starting runs and their seeding, the end of a run with
// its pause, payout and real-time delay, and the tutorial's end.
#include "mountain/game_manager.h"

#include <cmath>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/pause_manager.h"
#include "core/save_system.h"
#include "customisation/currency_and_unlocks.h"
#include "engine/diagnostics/run_summary.h"
#include "support/run_fixture.h"

namespace handhold {
namespace {

using GameManagerTest = test::RunFixture;

// Ice starts at 0.4 of the summit and snow at 0.75, both rounded down to whole tens: 95 gives 38
// and 71.25, so 30 and 70. The modes without a summit get an infinite one and layer heights of
// 100000.
TEST_F(GameManagerTest, SceneStartSetsTheEnvironmentHeightsFromTheModeAndSummit) {
  struct Case {
    GameMode mode;
    float summit;
    float ice, snow, summitAfter;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {GameMode::FixedHeight, 250, 100, 180, 250},
      {GameMode::FixedHeight, 95, 30, 70, 95},
      {GameMode::FixedHeight, 100, 40, 70, 100},  // 75 is rounded down to whole tens
      {GameMode::Infinite, 250, 100000, 100000, inf},
      {GameMode::Tutorial, 250, 100000, 100000, inf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << GameModeName(c.mode) << " " << c.summit);
    Begin(c.mode, c.summit);
    EXPECT_EQ(gm->iceLayerHeight, c.ice);
    EXPECT_EQ(gm->snowLayerHeight, c.snow);
    EXPECT_EQ(GameManager::mountainHeight, c.summitAfter);
    // Begin sets up a manager, climber and controller for each row in the same engine, so the old
    // ones go first.
    t.GetEngine().Destroy(gm->GetObject());
    t.GetEngine().Destroy(pc->GetObject());
    t.GetEngine().Destroy(controller->GetObject());
    t.Step();
  }
}

TEST_F(GameManagerTest, SceneStartMakesOneIdleGameTimeTimerPerPowerupAndStartsTheRun) {
  Begin(GameMode::Infinite);
  const auto timers = gm->GetObject().GetComponents<PowerupTimer>();
  ASSERT_EQ(timers.size(), kAllPowerupTypes.size());
  for (size_t i = 0; i < timers.size(); ++i) {
    SCOPED_TRACE(PowerupTypeName(kAllPowerupTypes[i]));
    EXPECT_EQ(timers[i]->powerupType, kAllPowerupTypes[i]) << "declaration order";
    // The map must point at the very components on the object, not at other timers of the same
    // type.
    EXPECT_EQ(gm->powerupTimers.at(kAllPowerupTypes[i]).Get(), timers[i]);
    EXPECT_FALSE(timers[i]->IsTimerActive());
    EXPECT_FALSE(timers[i]->Repeat);
    // On game time a powerup does not run down while the game is paused.
    EXPECT_FALSE(timers[i]->usesUnscaledTime);
  }
  EXPECT_EQ(pc->gameManager.Get(), gm);
  EXPECT_TRUE(pc->allowFlings);
  EXPECT_TRUE(gm->gameActive);
  EXPECT_TRUE(controller->allowedToMove);
  EXPECT_TRUE(pc->RunActive());
}

TEST_F(GameManagerTest, TheTutorialForbidsFlingsFromTheStart) {
  Begin(GameMode::Tutorial);
  EXPECT_FALSE(pc->allowFlings);
}

TEST_F(GameManagerTest, MissingReferencesAreLoggedAndTheRunStillStarts) {
  // The controller is left out on purpose: the gap is logged as an error and the start carries on.
  Begin(GameMode::Infinite, 100, {.controller = false});
  EXPECT_TRUE(t.Log().Contains(spdlog::level::err, "GameManager lacks PlayerController"));
  EXPECT_TRUE(gm->gameActive);
}

TEST_F(GameManagerTest, AControllerWithoutAClimberIsLogged) {
  Begin(GameMode::Infinite, 100, {.climber = false});
  EXPECT_TRUE(t.Log().Contains(spdlog::level::err, "playerController lacks controlledCharacter"));
}

// Every run of a mode restarts the seeded generators in the same state, so a retry meets the
// same mountain.
TEST_F(GameManagerTest, EveryRunOfAModeRepeatsTheSeededDraws) {
  Begin(GameMode::FixedHeight, 150);
  // Five draws from the default generator and one from the difficult-terrain one, so both streams
  // have to restart. Over a range of a million, six equal draws by chance are next to impossible.
  auto draws = [] {
    std::vector<int> out;
    for (int i = 0; i < 5; ++i) out.push_back(Main::GetSeededRandomInt(0, 1000000));
    out.push_back(Main::GetSeededRandomInt(0, 1000000, Main::kDifficultTerrain));
    return out;
  };
  const std::vector<int> first = draws();
  gm->GameOver(false);
  // GameOver pauses the game, so the pause is lifted before the next run starts.
  Main::pauseManager->HardUnpauseGame(false);
  gm->StartNewGame();
  EXPECT_EQ(draws(), first);

  // Reseeding by hand shows where the seed comes from: the mode's name gives the run's draws
  // again, another name gives different ones.
  Main::SetRandomiserSeedOffset("FixedHeight");
  EXPECT_EQ(draws(), first) << "seeded with the mode's name";
  Main::SetRandomiserSeedOffset("Infinite");
  EXPECT_NE(draws(), first);
}

TEST_F(GameManagerTest, StartNewGameClearsTheLastRun) {
  Begin(GameMode::Infinite);
  pc->climbedHeight = 30;
  pc->currentHealth = 20;
  gm->coinsCollectedFromPickups = 4;
  gm->GameOver(false);
  // Set after GameOver, so whatever it does to these three cannot decide the checks below.
  GameManager::difficultyLevel = 4;
  gm->windBlowing = true;
  gm->newHighScore = true;
  Main::pauseManager->HardUnpauseGame(false);

  gm->StartNewGame();
  EXPECT_EQ(GameManager::difficultyLevel, 1);
  EXPECT_FALSE(gm->windBlowing);
  EXPECT_EQ(gm->coinsCollectedFromPickups, 0);
  EXPECT_EQ(gm->totalCoinsCollected, 0);
  EXPECT_EQ(gm->gameOverHeightClimbed, 0);
  EXPECT_EQ(gm->gameOverTimeTaken, 0);
  EXPECT_EQ(gm->gameOverHeightRemaining, 0);
  EXPECT_TRUE(gm->newHighScore) << "kept until a scored run decides again";
  EXPECT_EQ(pc->climbedHeight, 0);
  EXPECT_EQ(pc->currentHealth, pc->maxHealth);
  EXPECT_TRUE(gm->gameActive);
  EXPECT_TRUE(controller->allowedToMove);
}

// One finished run and what it pays, which is twice the sum of run coins and pickups. An endless
// height of 112.4 gives 112.4 / 25 = 4.496, so 4, and with 3 pickups (4 + 3) * 2 = 14. A completed
// climb starts from 15 instead, so a summit of 450 gives 15 + 5 + 5 = 25.
struct PayoutCase {
  GameMode mode;
  float summit;
  bool completed;
  float height;
  int pickups;
  int coinsFromRun;  // CalcGameOverCoins
  int paid;          // doubled, with the pickups
};

class GameOverPayout : public test::RunFixture, public testing::WithParamInterface<PayoutCase> {};

TEST_P(GameOverPayout, FreezesPausesCapturesAndPaysDoubleCoins) {
  const PayoutCase& c = GetParam();
  Begin(c.mode, c.summit);
  // Not zero, so the checks can tell coins added to the balance from a balance overwritten.
  main->getPlayerData().currency = 10;
  pc->climbedHeight = c.height;
  pc->climbedDuration = 83.27f;
  gm->coinsCollectedFromPickups = c.pickups;
  int announced = -1;
  // The handler holds a reference to a local variable, so it has to be unsubscribed before the
  // test returns.
  const auto sub = CurrencyAndUnlocks::CurrencyChanged().Subscribe(
      [&](int balance, bool) { announced = balance; });

  gm->GameOver(c.completed);
  CurrencyAndUnlocks::CurrencyChanged().Unsubscribe(sub);

  EXPECT_EQ(gm->CalcGameOverCoins(c.completed), c.coinsFromRun);
  EXPECT_EQ(gm->totalCoinsCollected, c.paid);
  EXPECT_EQ(CurrencyAndUnlocks::GetCurrentCurrency(), 10 + c.paid);
  EXPECT_EQ(announced, 10 + c.paid);
  // A new SaveSystem on the same directory reads the balance back, so it must have been written
  // out, not just changed in memory.
  EXPECT_EQ(SaveSystem(dataDirectory).LoadPlayerData().currency, 10 + c.paid) << "saved";
  EXPECT_EQ(gm->gameOverHeightClimbed, c.height);
  EXPECT_EQ(gm->gameOverTimeTaken, 83.27f);
  EXPECT_EQ(gm->gameOverHeightRemaining, pc->GetHeightRemaining());
  EXPECT_FALSE(gm->gameActive);
  EXPECT_FALSE(controller->allowedToMove);
  EXPECT_EQ(Main::pauseManager->pauseCount, 1);
  EXPECT_EQ(Scale(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    ByMode, GameOverPayout,
    testing::Values(
        // Height / 25, halves to the even neighbour.
        PayoutCase{GameMode::Infinite, 0, false, 112.4f, 3, 4, 14},
        PayoutCase{GameMode::Infinite, 0, false, 62.5f, 0, 2, 4},
        PayoutCase{GameMode::Infinite, 0, false, 87.5f, 0, 4, 8},
        PayoutCase{GameMode::Infinite, 0, false, 12.4f, 1, 0, 2},
        // Completion by the summit's height: more than 300 and more than 400 each add 5.
        PayoutCase{GameMode::FixedHeight, 100, true, 100, 0, 15, 30},
        PayoutCase{GameMode::FixedHeight, 300, true, 300, 0, 15, 30},
        PayoutCase{GameMode::FixedHeight, 350, true, 350, 2, 20, 44},
        PayoutCase{GameMode::FixedHeight, 450, true, 450, 0, 25, 50},
        // A lost timed climb pays only its pickups, doubled.
        PayoutCase{GameMode::FixedHeight, 350, false, 120, 2, 0, 4}));

TEST_F(GameManagerTest, TheGameOverDelayRunsOnRealTimeWhileThePauseHolds) {
  Begin(GameMode::FixedHeight, 100);
  std::vector<bool> finished;
  gm->GameOverDelayFinished.Subscribe([&](bool completed) { finished.push_back(completed); });
  gm->GameOver(true);
  ASSERT_EQ(Scale(), 0.0f);
  // The game's time scale is 0, so only real time can end this delay. 83 ticks are 1.383 s and 85
  // are 1.417 s, which puts the end between them.
  t.Step(83);  // 1.383 s
  EXPECT_TRUE(finished.empty());
  t.Step(2);
  // One entry: the event fires once and passes on whether the climb was completed.
  EXPECT_EQ(finished, std::vector<bool>{true});
  EXPECT_EQ(Scale(), 0.0f) << "the game stays paused for the end-of-run screen";
}

TEST_F(GameManagerTest, TheTutorialEndsWithItsMessageAndNoCoins) {
  Begin(GameMode::Tutorial);
  main->getPlayerData().currency = 40;
  // In an endless run a height of 80 would give 3 coins, 6 after doubling, so a payout here would
  // show.
  pc->climbedHeight = 80;
  bool delayFinished = false;
  gm->GameOverDelayFinished.Subscribe([&](bool) { delayFinished = true; });
  gm->GameOver(false);
  EXPECT_TRUE(t.Log().Contains("YOU'RE READY!"));
  EXPECT_TRUE(
      t.Log().Contains("You now know all you need to GET CLIMBING! Feel free to explore "
                       "the CUSTOMISE menu and change how you look before trying a real "
                       "climb!"));
  EXPECT_EQ(CurrencyAndUnlocks::GetCurrentCurrency(), 40);
  EXPECT_EQ(gm->totalCoinsCollected, 0);
  EXPECT_FALSE(gm->gameActive);
  EXPECT_EQ(Scale(), 0.0f);
  // Two seconds, well past the delay of about 1.4 s that a timed climb has.
  t.Step(120);
  EXPECT_FALSE(delayFinished) << "no end-of-run screen after the tutorial";

  gm->TutorialCompleteOver();
  EXPECT_EQ(main->sceneToLoad, Main::kMainMenuScene);
}

TEST_F(GameManagerTest, TheRunFiguresGoToTheRunSummary) {
  Begin(GameMode::FixedHeight, 100);
  pc->climbedHeight = 12.5f;
  const nlohmann::json summary = t.GetEngine().System<engine::RunSummary>().Collect();
  // This must be fatal: reading a missing key from a const json with [] is undefined behaviour.
  ASSERT_TRUE(summary.contains("run"));
  const nlohmann::json& run = summary["run"];
  EXPECT_EQ(run["mode"], "FixedHeight");
  EXPECT_EQ(run["gameActive"], true);
  // 12.5 has an exact binary form, so the float survives the change to double and can be compared
  // for equality.
  EXPECT_EQ(run["climbedHeight"], 12.5);
  EXPECT_EQ(run["health"], pc->maxHealth);
  EXPECT_EQ(run["currency"], 0);
  EXPECT_EQ(run["mountainHeight"], 100.0);
}

}  // namespace
}  // namespace handhold
