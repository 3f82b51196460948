// GameManager: the controller of the game scene. It wires the scene's parts together when the
// scene starts, starts runs (seeding, music, climber, input), owns one PowerupTimer per powerup
// kind and switches the powerups' effects on and off, ends a run (freeze, pause, coin payout) and,
// 1.4 s of real time later, hands over to what follows a run. It is the scene's RunState: the
// climber reads gameActive and windBlowing every frame and calls GameOver when it dies or reaches
// the summit, the background reads the height climbed and raises the difficulty.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/protocol/messages.h"
#include "core/date_time.h"
#include "core/run_state.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "mountain/powerup_type.h"
#include "online/client/score_submission.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace handhold {

class BackgroundManager;
class DifficultTerrainSpawner;
class MountainTop;
class ObjectSpawner;
class PlayerCharacter;
class PlayerController;
class PowerupTimer;
class IRunHud;

class GhostClimber;

class GameManager : public RunState {
 public:
  // Real seconds between the end of a run and what follows it.
  static constexpr float kGameOverDelaySeconds = 1.4f;

  // The in-run HUD: a component that implements IRunHud.
  engine::Ref<engine::Component> gameUI;
  engine::Ref<PlayerController> playerController;
  engine::Ref<ObjectSpawner> spawner;
  engine::Ref<DifficultTerrainSpawner> terrainSpawner;
  engine::Ref<BackgroundManager> backgroundManager;
  engine::Ref<MountainTop> mountainTop;
  std::shared_ptr<engine::AudioClip> mountainFullyCLimbedSoundEffect;

  // The climber's figures captured when the run ended, for the end-of-run screens.
  float gameOverHeightClimbed = 0;
  float gameOverTimeTaken = 0;
  float gameOverHeightRemaining = 0;
  // Whether the last scored run beat the player's best; kept across runs.
  bool newHighScore = false;
  // Coins picked up during this run, added by the coins themselves.
  int coinsCollectedFromPickups = 0;
  // The run's final payout, doubled.
  int totalCoinsCollected = 0;
  std::map<PowerupType, engine::Ref<PowerupTimer>> powerupTimers;
  // mountainHeight, difficultyLevel, the environment heights, windBlowing and gameActive are the
  // RunState's.

  void StartNewGame();
  void GameOver(bool fixedHeightGameComplete = false) override;
  float HeightClimbed() const override;
  // Coins earned by height (endless climb) or by completion (timed climb), before pickups and
  // doubling.
  int CalcGameOverCoins(bool fixedHeightGameComplete) const;
  // Starts the powerup, or extends it when its timer is already running.
  void ActivatePowerup(PowerupType pType, float duration);
  void PowerupTimerComplete(PowerupType pType);
  // Closing of the tutorial's final message: back to the main menu.
  void TutorialCompleteOver();
  // The backend client's day check of this run's score: "DAY CHANGED!" when it came too late.
  void SubmitScoreTimeCheckResult(bool daySame);
  // The next run in this scene, for the end-of-run screens: seeded from the last server time
  // (the device's UTC date offline); on a new day the timed climb's summit follows the new day.
  void RetryRun();

  // The HUD behind gameUI, or nullptr.
  IRunHud* Hud() const;
  // The climber driven by playerController, or nullptr.
  PlayerCharacter* Player() const;
  // The run controller a climber belongs to (its gameManager), or nullptr.
  static GameManager* Of(const PlayerCharacter& player);
  // Whether the last run ended at the summit; meaningful once a run has ended.
  bool LastRunCompleted() const { return lastRunCompleted; }
  // Raised when the game-over delay is over, with whether the summit was reached: the point
  // where the end-of-run screen takes over.
  engine::Event<bool> GameOverDelayFinished;
  // The last run's score once it is settled: stored on the board, or dropped and why (offline,
  // developer aids, the day changed, a refusal). newHighScore is final when this is raised; the
  // end-of-run screens take the best and the retry text from it.
  engine::Event<ScoreSubmission> RunScoreSettled;
  // Whether the last run's score is still on its way to the board.
  bool RunScorePending() const { return pendingSubmission >= 0; }
  // Whether the server's day check found that the last run crossed its midnight.
  bool RunCrossedServerDay() const { return runCrossedServerDay; }
  // The day's best verified climb of the mode, raced beside the climber; null until the server
  // sent one.
  engine::Ref<GhostClimber> ghost;

  // The date the current run was seeded from.
  DateTime RunDate() const { return runDate; }
  // The score a finished run earns on its mode's board (floor of tenths of a metre climbed, or
  // of negative tenths of a second taken); empty while a run goes on, before one has ended, in
  // the tutorial and for a timed climb that did not reach the summit. What the board is sent and
  // what a server that replays the climb reads back.
  std::optional<int> FinishedRunScore() const;
  // This scene's replay up to this tick (engine/input/replay.h), encoded: the input from the
  // scene's load, launched in its first run's mode on that run's date, the last run in the
  // header. Empty when the scene marked no start.
  std::string SceneReplay() const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CreatePowerupTimers();
  void CheckReferences() const;
  void HandOutReferences();
  void ApplyPowerupEffect(PowerupType pType, bool on);
  void HandleDebugKeys();
  engine::Routine GameOverDelay(bool fixedHeightGameComplete);
  // Score, best and submission of a finished run (logged in or not).
  void SubmitRunScore(bool fixedHeightGameComplete);
  void OnScoreSettled(const ScoreSubmission& submission);
  void OnScoreSettledNow(const ScoreSubmission& submission);
  void SetLayerHeights();
  // Asks the server for the mode's ghost at each run's start; the ghost is made on its answer.
  void RequestGhost();
  void OnGhostReceived(const backend::GhostResult& result);
  bool ghostRequested = false;

  bool lastRunCompleted = false;
  bool runEnded = false;
  // The instant the scene's first run was seeded from, where a replay of the scene starts its
  // clock.
  std::optional<DateTime> sceneFirstRunDate;
  engine::RoutineId gameOverRoutine = 0;
  DateTime runDate;
  // The submission of the last run while it is on its way, and the best it would set.
  int pendingSubmission = -1;
  int pendingBest = -1;
  engine::SubscriptionId timeCheckListener = 0;
  bool runCrossedServerDay = false;
};

}  // namespace handhold
