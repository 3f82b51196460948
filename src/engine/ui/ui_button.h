// UiButton: a control that raises onClick when a finger lands on it and lifts over it, and
// announces the pointer's down, up, enter and exit. While not interactable it raises nothing.
// Variants override the pointer hooks and call the button's own to keep the ordinary handling.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/ui_selectable.h"

namespace engine {

class UiButton : public UiSelectable {
 public:
  Event<> onClick;
  Event<> pointerDown;
  Event<> pointerUp;
  Event<> pointerEnter;
  Event<> pointerExit;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
