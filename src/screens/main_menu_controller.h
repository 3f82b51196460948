// MainMenuController: decides the first screen of a visit to the menu scene: the title menu, or
// the name chooser when the backend has logged in and the player has no display name yet. While a
// login is under way it shows nothing and waits for the login's end, success or failure; the
// answer becomes a screen change in the next frame.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "ui/ui_widget_type.h"

namespace handhold {

class MainMenuController : public engine::Component {
 public:
  bool needToShowUI = false;
  UiWidgetType uiToShow = UiWidgetType::MainMenu;

  void WaitForLoginSuccess();
  void WaitForLoginFailure();

 protected:
  void Start() override;
  void Update() override;

 private:
  static UiWidgetType ScreenForLoggedIn();
  static void Show(UiWidgetType type);
  void StopWaiting();

  engine::SubscriptionId successListener_ = 0;
  engine::SubscriptionId failureListener_ = 0;
};

}  // namespace handhold
