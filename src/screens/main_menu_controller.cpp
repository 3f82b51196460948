/*
 * Settles the menu scene's first screen by one of two routes. Start shows it at once when no login
 * is under way, or else subscribes to both login outcomes. Their handlers only store uiToShow and
 * raise needToShowUI, and Update then makes the change, so the widgets are not switched inside the
 * backend's event call.
 */
#include "screens/main_menu_controller.h"

#include "audio/music_player.h"
#include "online/client/playfab_manager.h"
#include "ui/ui_manager.h"

namespace handhold {

void MainMenuController::Start() {
  if (MusicPlayer* music = MusicPlayer::instance.Get()) music->PlayTitleMusic();
  PlayfabManager* backend = PlayfabManager::instance.Get();
  if (backend != nullptr && backend->isLoggedIn) {
    Show(ScreenForLoggedIn());
  } else if (backend != nullptr && backend->isAttemptingToLogIn) {
    successListener_ = backend->LoginSuccess.Subscribe(*this, [this] { WaitForLoginSuccess(); });
    failureListener_ = backend->PlayfabLoginError.Subscribe(
        *this, [this](const BackendError&) { WaitForLoginFailure(); });
  } else {
    Show(UiWidgetType::MainMenu);
  }
}

UiWidgetType MainMenuController::ScreenForLoggedIn() {
  PlayfabManager* backend = PlayfabManager::instance.Get();
  return backend != nullptr && backend->yourPlayfabDisplayName ? UiWidgetType::MainMenu
                                                               : UiWidgetType::PlayfabNameChooser;
}

void MainMenuController::Show(UiWidgetType type) {
  if (UiManager* manager = UiManager::instance.Get()) manager->ShowUI(type, false, true, false);
}

// Drops both listeners whichever outcome fired, so the other one cannot overwrite the answer
// later.
void MainMenuController::StopWaiting() {
  if (PlayfabManager* backend = PlayfabManager::instance.Get()) {
    backend->LoginSuccess.Unsubscribe(successListener_);
    backend->PlayfabLoginError.Unsubscribe(failureListener_);
  }
  successListener_ = failureListener_ = 0;
}

void MainMenuController::WaitForLoginSuccess() {
  StopWaiting();
  // The display name is read here, not in Start, because it may only be known once the login has
  // finished.
  uiToShow = ScreenForLoggedIn();
  needToShowUI = true;
}

void MainMenuController::WaitForLoginFailure() {
  StopWaiting();
  uiToShow = UiWidgetType::MainMenu;
  needToShowUI = true;
}

void MainMenuController::Update() {
  if (!needToShowUI) return;
  // Lowered before showing, so one outcome causes one screen change.
  needToShowUI = false;
  Show(uiToShow);
}

}  // namespace handhold
