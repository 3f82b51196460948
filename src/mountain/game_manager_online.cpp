// GameManager's side of the online boards: the score of a finished run, the best it may set, its
// one submission, and the retry seeded from the backend's date.
#include <cmath>

#include <spdlog/spdlog.h>

#include "core/developer_aids.h"
#include "core/main.h"
#include "core/pause_manager.h"
#include "engine/core/engine.h"
#include "engine/core/simulation_id.h"
#include "engine/input/input.h"
#include "engine/services/platform_services.h"
#include "mountain/game_manager.h"

#include "climber/player_character.h"
#include "mountain/climb_track.h"
#include "mountain/ghost_climber.h"
#include "online/client/playfab_manager.h"
#include "online/client/week_arithmetic.h"

namespace handhold {

namespace {

GameMode CurrentMode() {
  const Main* main = Main::instance.Get();
  return main != nullptr ? main->currentGameMode : GameMode::Infinite;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : ", ") + part;
  return out;
}

}  // namespace

std::optional<int> GameManager::FinishedRunScore() const {
  const GameMode mode = CurrentMode();
  if (!runEnded || gameActive || mode == GameMode::Tutorial) return std::nullopt;
  if (mode == GameMode::FixedHeight) {
    if (!lastRunCompleted) return std::nullopt;
    return static_cast<int>(std::floor(gameOverTimeTaken * -10.0f));
  }
  return static_cast<int>(std::floor(gameOverHeightClimbed * 10.0f));
}

std::string GameManager::SceneReplay() const {
  const engine::Engine& engine = GetEngine();
  const auto* input = engine.FindSystem<engine::Input>();
  if (input == nullptr) return {};
  std::optional<engine::Replay> replay =
      input->Recorder().SceneReplay(engine.GetTime().TickCount());
  if (!replay) return {};
  engine::ReplayHeader& h = replay->header;
  h.simulationId = std::string(engine::kSimulationId);
  const DateTime epoch = DateTime::FromCivil(1970, 1, 1);
  const DateTime start = sceneFirstRunDate.value_or(epoch);
  h.startMilliseconds = (start.ticks - epoch.ticks) / 10'000;
  const auto* services = engine.FindSystem<engine::PlatformServices>();
  h.developerAids = services != nullptr && services->developerAids;
  return engine::EncodeReplay(*replay);
}

void GameManager::SubmitRunScore(bool fixedHeightGameComplete) {
  PlayfabManager* online = PlayfabManager::instance.Get();
  const GameMode mode = CurrentMode();
  runCrossedServerDay = false;
  // A timed climb lost by death has no score.
  if (online == nullptr || mode == GameMode::Tutorial) return;
  if (mode == GameMode::FixedHeight && !fixedHeightGameComplete) return;

  const std::optional<int> finished = FinishedRunScore();
  if (!finished) return;
  const int score = *finished;
  if (!online->isLoggedIn) {
    // Recorded as dropped; the best and newHighScore stay as they were.
    online->SubmitScore(mode, score, false);
    return;
  }
  // The best this score would set; it becomes the best only once the board has stored it.
  const int best = online->yourBestScore;
  pendingBest = -1;
  if (mode == GameMode::FixedHeight) {
    spdlog::info("CUrent best:{} and this score is: {}", best, score);
    if (best > -score) pendingBest = -score;
  } else if (best < score) {
    pendingBest = score;
  }
  newHighScore = false;

  const Main* main = Main::instance.Get();
  const std::vector<std::string>& aids = GetEngine().System<DeveloperAids>().UsedThisRun();
  std::string refusal;
  if (!aids.empty()) refusal = "developer aids used (" + Joined(aids) + ")";
  if (main != nullptr && main->DebugModeOn()) refusal = "debug mode";
  if (!refusal.empty()) {
    spdlog::info("This run is not submitted: {}", refusal);
    pendingBest = -1;
    const ScoreSubmission refused = online->RefuseScore(mode, score, refusal);
    RunScoreSettled.Raise(refused);
    return;
  }

  online->SubmitScoreTimeCheckResult.Unsubscribe(timeCheckListener);
  timeCheckListener =
      online->SubmitScoreTimeCheckResult.Subscribe(this, &GameManager::SubmitScoreTimeCheckResult);
  online->ScoreSubmissionSettled.UnsubscribeAll(*this);
  online->ScoreSubmissionSettled.Subscribe(this, &GameManager::OnScoreSettled);
  pendingSubmission = -1;
  // The board replays the climb before it ranks it.
  const int id = online->SubmitScore(mode, score, false, true, false, SceneReplay());
  const auto& submissions = online->Submissions();
  // Settled at once (nothing was sent): the answer came before the id was known.
  if (id >= 0 && id < static_cast<int>(submissions.size()) && submissions[id].Settled()) {
    OnScoreSettledNow(submissions[id]);
  } else {
    pendingSubmission = id;
  }
}

void GameManager::OnScoreSettled(const ScoreSubmission& submission) {
  if (submission.id != pendingSubmission) return;
  OnScoreSettledNow(submission);
}

void GameManager::OnScoreSettledNow(const ScoreSubmission& submission) {
  pendingSubmission = -1;
  if (PlayfabManager* online = PlayfabManager::instance.Get()) {
    online->ScoreSubmissionSettled.UnsubscribeAll(*this);
    // A submission dropped without a day check (abandoned, logged out) answers no time check.
    online->SubmitScoreTimeCheckResult.Unsubscribe(timeCheckListener);
    timeCheckListener = 0;
    if (submission.stored && pendingBest >= 0) {
      online->yourBestScore = pendingBest;
      newHighScore = true;
    }
  }
  pendingBest = -1;
  RunScoreSettled.Raise(submission);
}

void GameManager::SubmitScoreTimeCheckResult(bool daySame) {
  if (PlayfabManager* online = PlayfabManager::instance.Get()) {
    online->SubmitScoreTimeCheckResult.Unsubscribe(timeCheckListener);
  }
  timeCheckListener = 0;
  if (daySame) return;
  runCrossedServerDay = true;
  Main::ShowSimpleMessage("DAY CHANGED!",
                          "The day has changed since you started your climb, so sadly this score "
                          "is invalid for the new day's leaderboard.",
                          true, {}, true);
}

void GameManager::RequestGhost() {
  PlayfabManager* online = PlayfabManager::instance.Get();
  const GameMode mode = CurrentMode();
  if (online == nullptr || !online->isLoggedIn || mode == GameMode::Tutorial) return;
  ghostRequested = true;
  online->GhostReceived.UnsubscribeAll(*this);
  online->GhostReceived.Subscribe(this, &GameManager::OnGhostReceived);
  online->GetGhost(mode);
}

void GameManager::OnGhostReceived(const backend::GhostResult& result) {
  if (PlayfabManager* online = PlayfabManager::instance.Get()) {
    online->GhostReceived.UnsubscribeAll(*this);
  }
  if (!result.found) return;
  std::optional<ClimbTrack> track = DecodeClimbTrack(result.track);
  if (!track || track->points.empty()) {
    spdlog::warn("The day's ghost cannot be read; the run goes on without it");
    return;
  }
  GhostClimber* g = ghost.Get();
  if (g == nullptr) {
    engine::SceneObject& object = GetEngine().CreateObject("Ghost");
    g = &object.AddComponent<GhostClimber>();
    ghost = g;
  }
  g->SetTrack(std::move(*track), result.displayName.value_or(result.playerId), result.value);
  // The answer comes a moment into the run: the ghost starts where the run's clock is.
  const PlayerCharacter* player = Player();
  if (gameActive) g->StartRun(player != nullptr ? player->climbedDuration : 0);
}

void GameManager::RetryRun() {
  Main* main = Main::instance.Get();
  if (main != nullptr) {
    const DateTime date = main->RunDate();
    Main::SetRandomiserBaseSeed(date);
    // The summit belongs to the day as much as the seed does: a new day's seed on the old day's
    // height would be a mountain nobody else climbs.
    if (CurrentMode() == GameMode::FixedHeight && date.Date().ticks != runDate.Date().ticks) {
      mountainHeight = MountainHeightForDate(date);
      SetLayerHeights();
    }
  }
  if (PauseManager* pause = Main::pauseManager.Get()) pause->HardUnpauseGame(false);
  StartNewGame();
}

}  // namespace handhold
