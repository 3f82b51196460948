// UiPointerHandler: what a control hears from the event system. A touch goes to the nearest
// enabled handler at or above the topmost raycast target under the finger: down when it lands,
// enter/exit as it moves onto or off the handler, drag while the pressing finger moves, up when
// it lifts (or is cancelled), and click when it lifts over the handler it pressed. Components
// implement it next to Component: `class UiButton : public UiSelectable` does.
#pragma once

#include "engine/ui/pointer_event.h"

namespace engine {

class UiPointerHandler {
 public:
  virtual ~UiPointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  // Whether it takes drags (sliders, scroll views). A finger that pressed something else and
  // then moves beyond the drag threshold is handed to the nearest such handler above it: the
  // control it pressed hears up (and no click), so rows full of buttons still scroll.
  virtual bool HandlesDrag() const { return false; }
};

}  // namespace engine
