// FixedHeightGameCompleteUI: the result screen of a timed climb that reached the top: the height
// and the time the climb took, the coins earned, the best time or a new-best banner when the
// online client knows the player's standing, retry and quit.
#pragma once

#include "screens/result_screen.h"

namespace handhold {

class FixedHeightGameCompleteUI : public ResultScreen {
 public:
  engine::Ref<engine::UiText> timeTakenText;

  void Initialise() override;

 protected:
  void FillBestPanels() override;
  UiWidgetType OwnType() const override { return UiWidgetType::FixedHeightGameComplete; }
};

}  // namespace handhold
