/*
 * Runs the shared part of the end-of-run screens: filling labels, keeping the retry text in step
 * with the score submission, and leaving by retry or quit. While a score is pending,
 * FollowTheRunsScore listens to two events, the day check and the score's settling, and
 * SetRetryButtonText closes the first wait whichever event gets there first. A retry goes either
 * through the daily challenge, which answers by ChallengeRetryBegun, or straight on; both routes
 * end in StartNewGame.
 */
#include "screens/result_screen.h"

#include <spdlog/spdlog.h>

#include "core/main.h"
#include "core/pause_manager.h"
#include "engine/core/engine.h"
#include "engine/text/number_format.h"
#include "engine/ui/ui_text.h"
#include "mountain/game_manager.h"
#include "screens/daily_challenge_button.h"
#include "screens/result_screen_backend.h"
#include "ui/ui_manager.h"

namespace handhold {

engine::Ref<GameManager> ResultScreen::gameManager;

std::string ResultScreen::QuitScene(engine::Engine& engine) {
  return engine.Scenes().Has(Main::kMainMenuScene) ? Main::kMainMenuScene : Main::kGameScene;
}

void ResultScreen::SetPanel(const engine::Ref<engine::SceneObject>& panel, bool shown) {
  if (engine::SceneObject* object = panel.Get()) object->SetActive(shown);
}

void ResultScreen::FillCoins() {
  const Main* main = Main::instance.Get();
  SetPanel(coinsBoostedText, main != nullptr && main->coinBoostActive);
  const GameManager* gm = gameManager.Get();
  if (engine::UiText* text = coinsEarnedText.Get()) {
    text->text = std::to_string(gm != nullptr ? gm->totalCoinsCollected : 0);
  }
}

void ResultScreen::ShowBest(const char* unit) {
  SetPanel(currentBestPanel, true);
  const int best = ResultScreenBackend::BestScore();
  if (engine::UiText* text = currentBestText.Get()) {
    // With division on, a best of 1234 is formatted from 123.4; dividing by 10.0 keeps the tenth
    // that integer division would drop. With it off, the text is 1234 and the unit.
    text->text = ResultScreenBackend::DivideScoresBy10()
                     ? engine::FormatNumber(best / 10.0, 1) + unit
                     : std::to_string(best) + unit;
  }
}

void ResultScreen::FollowTheRunsScore() {
  GameManager* gm = gameManager.Get();
  if (gm == nullptr) return;
  if (!gm->RunScorePending()) {
    // Negated because SetRetryButtonText asks whether the day is the same, while the run
    // controller reports whether it changed.
    SetRetryButtonText(!gm->RunCrossedServerDay());
    return;
  }
  // Tells the settled handler below whether the day check is still unanswered; SetRetryButtonText
  // clears it.
  waitingForDayCheck = true;
  if (engine::UiText* text = retryButtonText.Get()) text->text = kWaitingText;
  ResultScreenBackend::ListenForDayCheck(*this,
                                         [self = engine::Ref<ResultScreen>(this)](bool sameDay) {
                                           if (ResultScreen* screen = self.Get())
                                             screen->SetRetryButtonText(sameDay);
                                         });
  // A screen filled again while still subscribed would otherwise handle the same settlement twice.
  gm->RunScoreSettled.UnsubscribeAll(*this);
  gm->RunScoreSettled.Subscribe(*this, [self = engine::Ref<ResultScreen>(this)](ScoreSubmission) {
    ResultScreen* screen = self.Get();
    if (screen == nullptr) return;
    // One settlement is enough, so the subscription ends with the first.
    if (GameManager* manager = gameManager.Get()) manager->RunScoreSettled.UnsubscribeAll(*screen);
    // A score dropped before its day check (abandoned, logged out) answers none: the day was not
    // found changed, so the retry reads as usual.
    if (screen->waitingForDayCheck) screen->SetRetryButtonText(true);
    // Runs whether or not the day check had answered, since the stored best may have changed
    // either way.
    screen->FillBestPanels();
  });
}

// Both the day check and the settled handler end here. Clearing the flag keeps a later settlement
// from overwriting the answer, and dropping the listener keeps a later check from changing the
// text.
void ResultScreen::SetRetryButtonText(bool sameDay) {
  waitingForDayCheck = false;
  ResultScreenBackend::StopListeningForDayCheck(*this);
  if (engine::UiText* text = retryButtonText.Get()) {
    text->text = sameDay ? kRetryText : kNewMountainText;
  }
}

// All four conditions must hold: a challenge button is attached, Main exists, the mode is
// FixedHeight and the player is logged in. The tries line and RetryButton both ask here, so what
// the line promises matches what a press does.
bool ResultScreen::RetrySpendsATry() const {
  const Main* main = Main::instance.Get();
  return challengeRetry && main != nullptr && main->currentGameMode == GameMode::FixedHeight &&
         ResultScreenBackend::LoggedIn();
}

void ResultScreen::FillRetryRule() {
  SetPanel(retryTriesLine, RetrySpendsATry());
}

void ResultScreen::RetryButton() {
  const UiManager* ui = UiManager::instance.Get();
  if (ui == nullptr || !ui->UiInIdleState()) {
    if (OwnType() == UiWidgetType::FixedHeightGameComplete) spdlog::info("not idel");
    return;
  }
  // Returns without touching coinBoostActive; on this route ChallengeRetryBegun sets it, once the
  // challenge has let the retry go.
  if (RetrySpendsATry()) {
    // The challenge checks the time and the tries and begins the retry itself.
    challengeRetry->ButtonPressed();
    return;
  }
  if (Main* main = Main::instance.Get()) main->coinBoostActive = true;
  StartNewGame();
}

void ResultScreen::ChallengeRetryBegun() {
  if (Main* main = Main::instance.Get()) main->coinBoostActive = true;
  StartNewGame();
}

void ResultScreen::StartNewGame() {
  // Checked before anything is hidden or changed, so a press while the client is busy leaves the
  // screen up to be pressed again.
  if (ResultScreenBackend::LoggedIn() && ResultScreenBackend::Busy()) return;
  const Main* main = Main::instance.Get();
  // The offset follows the current mode's name, with Infinite standing in when there is no Main,
  // and is set before the run restarts.
  Main::SetRandomiserSeedOffset(
      GameModeName(main != nullptr ? main->currentGameMode : GameMode::Infinite));
  if (UiManager* ui = UiManager::instance.Get()) ui->HideUI(OwnType(), false, false);
  // The run controller seeds the retry from the run's date (the server's last time when logged
  // in), takes that day's summit for a timed climb, lifts the pauses and starts the run.
  if (GameManager* gm = gameManager.Get()) {
    gm->RetryRun();
  } else if (PauseManager* pause = Main::pauseManager.Get()) {
    // With no run controller there is no run to restart, so only the pause is lifted.
    pause->HardUnpauseGame(false);
  }
}

void ResultScreen::QuitButton() {
  const UiManager* ui = UiManager::instance.Get();
  if (ui == nullptr || !ui->UiInIdleState()) return;
  // Leaving waits until the client has finished its work; an offline player is not held back.
  if (ResultScreenBackend::LoggedIn() && ResultScreenBackend::Busy()) return;
  if (Main* main = Main::instance.Get()) main->EnterScene(QuitScene(GetEngine()));
}

}  // namespace handhold
