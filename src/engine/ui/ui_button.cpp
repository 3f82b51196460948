/*
 * Passes pointer down, up, enter and exit to UiSelectable first and then raises the matching event
 * if the button is interactable.
 */
#include "engine/ui/ui_button.h"

namespace engine {

void UiButton::OnPointerDown(const PointerEvent& event) {
  UiSelectable::OnPointerDown(event);
  if (interactable) pointerDown.Raise();
}

void UiButton::OnPointerUp(const PointerEvent& event) {
  UiSelectable::OnPointerUp(event);
  if (interactable) pointerUp.Raise();
}

void UiButton::OnPointerEnter(const PointerEvent& event) {
  UiSelectable::OnPointerEnter(event);
  if (interactable) pointerEnter.Raise();
}

void UiButton::OnPointerExit(const PointerEvent& event) {
  UiSelectable::OnPointerExit(event);
  if (interactable) pointerExit.Raise();
}

void UiButton::OnPointerClick(const PointerEvent&) {
  // Called directly on a disabled or inactive button, this still raises nothing; the base hook is
  // not called.
  if (interactable && IsActiveAndEnabled()) onClick.Raise();
}

}  // namespace engine
