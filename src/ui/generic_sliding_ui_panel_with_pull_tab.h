// GenericSlidingUIPanelWithPullTab: a sliding panel with a pull tab that can stay on screen while
// the panel is closed; the tab's arrow points the way the panel will move (turned half round while
// the panel is open).
#pragma once

#include "ui/generic_sliding_ui_panel.h"

namespace engine {
class LayoutRect;
class SceneObject;
}  // namespace engine

namespace handhold {

class GenericSlidingUIPanelWithPullTab : public GenericSlidingUIPanel {
 public:
  // Put away while closed (unless the whole panel is, with hidePulltabWhenClosed).
  engine::Ref<engine::SceneObject> objectToDisableWhenHidden;
  // The tab's arrow.
  engine::Ref<engine::LayoutRect> pullTabImage;
  bool hidePulltabWhenClosed = false;

  void Initialise() override;
  void SlideIn(bool forceIn = false) override;
  void SlideOut(bool forceOut = false) override;
  void ResetToDefault() override;

 protected:
  void SlideFinished() override;

 private:
  // What is put away while the panel is closed.
  engine::SceneObject* HiddenObject() const;
  void SetArrow(bool open);
};

}  // namespace handhold
