/*
 * Handles the pause menu's buttons, which act only while the UI manager is idle. Resuming lifts
 * the pause, the darkener and the menu together, while leaving goes through a confirmation before
 * the quit scene is entered.
 */
#include "screens/in_game_pause_menu_ui.h"

#include "core/main.h"
#include "core/pause_manager.h"
#include "engine/core/engine.h"
#include "screens/result_screen.h"
#include "ui/ui_manager.h"

namespace handhold {

void InGamePauseMenuUI::ResumeGameButton() {
  UiManager* ui = UiManager::instance.Get();
  // Mid-animation the hide would be refused while the unpause went through.
  if (ui == nullptr || !ui->UiInIdleState()) return;
  if (PauseManager* pause = Main::pauseManager.Get()) pause->UnpauseGame(false);
  ui->HidePauseDarkener();
  ui->HideUI(UiWidgetType::IngamePauseMenu, false, false);
}

void InGamePauseMenuUI::ReturnToMenuButton() {
  const UiManager* ui = UiManager::instance.Get();
  if (ui == nullptr || !ui->UiInIdleState()) return;
  // The callback holds a Ref and looks the menu up again when confirmed, since the menu may be
  // gone by then.
  Main::ShowConfirmation(
      [self = engine::Ref<InGamePauseMenuUI>(this)] {
        if (InGamePauseMenuUI* menu = self.Get()) menu->ReturnToMenuConfirmed();
      },
      [] {}, "Leave Game?", "Are you sure you want to stop climbing?", "YEP YEP",
      "I'VE CHANGED MY MIND", false, true);
}

void InGamePauseMenuUI::ReturnToMenuConfirmed() {
  if (Main* main = Main::instance.Get()) main->EnterScene(ResultScreen::QuitScene(GetEngine()));
}

}  // namespace handhold
