/*
 * Times a press across frames: pointer-down restarts the count, Update adds to it and raises the
 * held event once, and an up or exit stops it. triggeredHoldEvent outlives the release so the
 * click can be dropped.
 */
#include "ui/button_with_hold_event.h"

#include "engine/core/time.h"

namespace handhold {

void ButtonWithHoldEvent::OnPointerDown(const engine::PointerEvent& event) {
  timeHeld = 0;
  isHeldDown = true;
  triggeredHoldEvent = false;
  engine::UiButton::OnPointerDown(event);
}

void ButtonWithHoldEvent::Update() {
  if (!isHeldDown || triggeredHoldEvent) return;
  // Tested before adding: at 0.3 with 0.2 s frames, two updates reach 0.4 and the third raises.
  if (timeHeld >= SecondsHeldToTrigger) {
    triggeredHoldEvent = true;
    m_OnButtonHeldDown.Raise();
  } else {
    timeHeld += GetTime().DeltaTime();
  }
}

void ButtonWithHoldEvent::OnPointerUp(const engine::PointerEvent& event) {
  engine::UiButton::OnPointerUp(event);
  if (isHeldDown) m_OnButtonReleasedAfterHeld.Raise();
  isHeldDown = false;
}

void ButtonWithHoldEvent::OnPointerClick(const engine::PointerEvent& event) {
  if (triggeredHoldEvent) {
    triggeredHoldEvent = false;
    return;
  }
  engine::UiButton::OnPointerClick(event);
}

void ButtonWithHoldEvent::OnPointerExit(const engine::PointerEvent& event) {
  isHeldDown = false;
  engine::UiButton::OnPointerExit(event);
}

}  // namespace handhold
