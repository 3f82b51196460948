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
  SetPanel(newHighScorePanel, false);
  Main* main = Main::instance.Get();
  const GameMode mode = main != nullptr ? main->currentGameMode : GameMode::Infinite;
  const bool loggedIn = ResultScreenBackend::LoggedIn();
  if (mode == GameMode::FixedHeight) {
    SetPanel(heightRemainingPanel, true);
    if (engine::UiText* text = heightRemainingText.Get()) {
      text->text = HudRemainingText(gm != nullptr ? gm->gameOverHeightRemaining : 0);
    }
    if (loggedIn) {
      if (ResultScreenBackend::Busy()) WaitForDayCheck();
      if (ResultScreenBackend::BestScore() != 0) {
        ShowBest(" s");
      } else {
        SetPanel(currentBestPanel, false);
      }
    }
  } else {
    SetPanel(heightRemainingPanel, false);
    if (loggedIn) {
      // The run controller has just submitted the score.
      WaitForDayCheck();
      if (gm != nullptr && gm->newHighScore) {
        SetPanel(newHighScorePanel, true);
        SetPanel(currentBestPanel, false);
      } else {
        ShowBest(" m");
      }
    }
  }
  if (!loggedIn) {
    SetPanel(currentBestPanel, false);
    SetPanel(newHighScorePanel, false);
  }
  if (main != nullptr) main->coinBoostActive = false;
}

}  // namespace handhold
