// GameOverUI: the result screen of a run that ended without reaching a mountain top: the height
// climbed (and, on a timed climb, the height that was left), the coins earned, the best score
// when the online client knows one, retry and quit.
#pragma once

#include "screens/result_screen.h"

namespace handhold {

class GameOverUI : public ResultScreen {
 public:
  engine::Ref<engine::SceneObject> heightRemainingPanel;
  engine::Ref<engine::UiText> heightRemainingText;

  void Initialise() override;

 protected:
  void FillBestPanels() override;
  UiWidgetType OwnType() const override { return UiWidgetType::GameOver; }
};

}  // namespace handhold
