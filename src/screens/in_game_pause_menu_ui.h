// InGamePauseMenuUI: the pause menu the HUD's pause button opens: resume the run, or leave it for
// the main menu after a confirmation. Its buttons wait while it is still sliding in or out, so a
// resume never unpauses the game with the menu left on screen.
#pragma once

#include "ui/ui_widget.h"

namespace handhold {

class InGamePauseMenuUI : public UiWidget {
 public:
  void ResumeGameButton();
  void ReturnToMenuButton();
  void ReturnToMenuConfirmed();
};

}  // namespace handhold
