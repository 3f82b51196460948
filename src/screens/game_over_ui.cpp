/*
 * Fills the result screen of a lost run from the game manager's stored results, then decides which
 * best-score panel shows. Initialise sets the texts and the timed-climb panel first and settles
 * the best panels through FillBestPanels near its end. Without a game manager the heights read as
 * zero.
 */
#include "screens/game_over_ui.h"

#include "core/main.h"
#include "engine/ui/ui_text.h"
#include "mountain/game_manager.h"
#include "screens/hud_text.h"
#include "screens/result_screen_backend.h"

namespace handhold {

void GameOverUI::Initialise() {
  const GameManager* gm = gameManager.Get();
  if (engine::UiText* text = heightClimbedText.Get()) {
    text->text = HudHeightText(gm != nullptr ? gm->gameOverHeightClimbed : 0);
  }
  FillCoins();
  FillRetryRule();
  // Hidden up front because the timed branch of FillBestPanels does not set this panel itself.
  SetPanel(newHighScorePanel, false);
  Main* main = Main::instance.Get();
  const bool timed = main != nullptr && main->currentGameMode == GameMode::FixedHeight;
  SetPanel(heightRemainingPanel, timed);
  if (timed) {
    if (engine::UiText* text = heightRemainingText.Get()) {
      text->text = HudRemainingText(gm != nullptr ? gm->gameOverHeightRemaining : 0);
    }
  }
  // A lost timed climb submits nothing, so there is no day check to wait for.
  if (ResultScreenBackend::LoggedIn() && !timed) FollowTheRunsScore();
  FillBestPanels();
  if (main != nullptr) main->coinBoostActive = false;
}

void GameOverUI::FillBestPanels() {
  if (!ResultScreenBackend::LoggedIn()) {
    SetPanel(currentBestPanel, false);
    SetPanel(newHighScorePanel, false);
    return;
  }
  const Main* main = Main::instance.Get();
  const GameManager* gm = gameManager.Get();
  if (main != nullptr && main->currentGameMode == GameMode::FixedHeight) {
    // A best of 0 stands for no score yet, so a timed climb hides the panel here and does not
    // present 0 seconds as a record.
    if (ResultScreenBackend::BestScore() != 0) {
      ShowBest(" s");
    } else {
      SetPanel(currentBestPanel, false);
    }
  } else if (gm != nullptr && gm->newHighScore) {
    SetPanel(newHighScorePanel, true);
    SetPanel(currentBestPanel, false);
  } else {
    ShowBest(" m");
  }
}

}  // namespace handhold
