// ButtonWithHoldEvent: a button that also announces being held down for SecondsHeldToTrigger of
// game time, and its release. A hold that triggered swallows the click that follows it.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/ui_button.h"

namespace handhold {

class ButtonWithHoldEvent : public engine::UiButton {
 public:
  engine::Event<> m_OnButtonHeldDown;
  // Raised on every release of a press, held long enough or not.
  engine::Event<> m_OnButtonReleasedAfterHeld;
  bool isHeldDown = false;
  bool triggeredHoldEvent = false;
  float SecondsHeldToTrigger = 0.3f;
  float timeHeld = 0;

  bool IsHeldDown() const { return isHeldDown; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;

 protected:
  void Update() override;
};

}  // namespace handhold
