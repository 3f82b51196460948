/*
 * Fills the timed climb's result screen from the values the game manager kept at the end of the
 * run. Initialise hides the new-best banner first, and FillBestPanels then chooses between it and
 * the stored best.
 */
#include "screens/fixed_height_game_complete_ui.h"

#include "core/main.h"
#include "engine/ui/ui_text.h"
#include "mountain/game_manager.h"
#include "screens/hud_text.h"
#include "screens/result_screen_backend.h"

namespace handhold {

void FixedHeightGameCompleteUI::Initialise() {
  SetRetryButtonText(true);
  SetPanel(newHighScorePanel, false);
  const GameManager* gm = gameManager.Get();
  if (engine::UiText* text = heightClimbedText.Get()) {
    text->text = HudHeightText(gm != nullptr ? gm->gameOverHeightClimbed : 0);
  }
  if (engine::UiText* text = timeTakenText.Get()) {
    text->text = HudTimeText(gm != nullptr ? gm->gameOverTimeTaken : 0);
  }
  FillCoins();
  FillRetryRule();
  if (ResultScreenBackend::LoggedIn()) FollowTheRunsScore();
  FillBestPanels();
  // Ends the boost after FillCoins has run; PlayGame turns it on again.
  if (Main* main = Main::instance.Get()) main->coinBoostActive = false;
}

void FixedHeightGameCompleteUI::FillBestPanels() {
  if (!ResultScreenBackend::LoggedIn()) {
    SetPanel(currentBestPanel, false);
    SetPanel(newHighScorePanel, false);
    return;
  }
  const GameManager* gm = gameManager.Get();
  const bool newBest = gm != nullptr && gm->newHighScore;
  // A best score of 0 means none is stored, so the banner is shown even without newHighScore.
  if (ResultScreenBackend::BestScore() != 0 && !newBest) {
    SetPanel(newHighScorePanel, false);
    ShowBest(" s");
  } else {
    SetPanel(currentBestPanel, false);
    SetPanel(newHighScorePanel, true);
  }
}

}  // namespace handhold
