/*
 * Tracks the open panel and a history whose last entry belongs to it. Showing slides the old panel
 * out and the new one in together; hiding removes the last entry and can bring back the one
 * before.
 */
#include "ui/sliding_panel_manager.h"

#include "ui/generic_sliding_ui_panel.h"

namespace handhold {

bool SlidingPanelManager::SafeToAct() const {
  const GenericSlidingUIPanel* current = currentShowingPanel.Get();
  return current == nullptr || !current->isAnimating;
}

void SlidingPanelManager::ShowPanel(GenericSlidingUIPanel& panel) {
  if (!SafeToAct()) return;
  if (GenericSlidingUIPanel* current = currentShowingPanel.Get()) current->SlideOut();
  panel.SlideIn();
  currentShowingPanel = &panel;
  panelHistory.emplace_back(&panel);
}

void SlidingPanelManager::HideCurrentPanel(bool restorePreviousPanel) {
  GenericSlidingUIPanel* current = currentShowingPanel.Get();
  if (current == nullptr || current->isAnimating) return;
  // Drops the current panel's own entry, so back() is then the one before it: with A, B open in
  // turn, hiding B leaves A.
  if (!panelHistory.empty()) panelHistory.pop_back();
  current->SlideOut();
  currentShowingPanel = nullptr;
  if (restorePreviousPanel && !panelHistory.empty()) {
    if (GenericSlidingUIPanel* previous = panelHistory.back().Get()) {
      currentShowingPanel = previous;
      previous->SlideIn();
    }
  }
}

void SlidingPanelManager::TogglePanel(GenericSlidingUIPanel& panel) {
  if (currentShowingPanel.Get() == &panel) {
    // Toggling off doesn't bring back an earlier panel.
    HideCurrentPanel(false);
  } else {
    ShowPanel(panel);
  }
}

}  // namespace handhold
