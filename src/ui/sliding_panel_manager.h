// SlidingPanelManager: keeps at most one panel of a group open and remembers the order in which
// they were opened. Requests while the current panel slides are ignored.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace handhold {

class GenericSlidingUIPanel;

class SlidingPanelManager : public engine::Component {
 public:
  engine::Ref<GenericSlidingUIPanel> currentShowingPanel;
  // Oldest first.
  std::vector<engine::Ref<GenericSlidingUIPanel>> panelHistory;

  void ShowPanel(GenericSlidingUIPanel& panel);
  void HideCurrentPanel(bool restorePreviousPanel);
  void TogglePanel(GenericSlidingUIPanel& panel);
  bool IsCurrentlyShowingPanel() const { return static_cast<bool>(currentShowingPanel); }

 private:
  bool SafeToAct() const;
};

}  // namespace handhold
