/*
 * Plays scripted presses as ordinary touch events. Tick queues the lifts that are due, then looks
 * up the control for each due action with FindLabelledControl and queues a touch at its centre,
 * keeping the matching lift in lifts_ until its tick comes. A label that finds no control fails
 * the script.
 */
#include "engine/ui/ui_script_presser.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_canvas_walk.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_selectable.h"
#include "engine/ui/ui_text.h"

namespace engine {

namespace {

// Script fingers stay clear of the ids real screens and scripts use (0 to 9).
constexpr int kFirstScriptFinger = 20;
constexpr int kScriptFingers = 10;

// The control a label belongs to: the nearest enabled pointer handler at or above it.
Component* ControlOf(const UiGraphic& label) {
  // The climb starts at the label's own object, so a text on a child of a button finds the button.
  // A disabled handler is passed over and the climb goes on.
  for (SceneObject* o = &label.GetObject(); o; o = o->Parent()) {
    for (const auto& c : o->Components()) {
      if (dynamic_cast<UiPointerHandler*>(c.get()) && c->IsActiveAndEnabled()) return c.get();
    }
  }
  return nullptr;
}

// A handler that is not a UiSelectable has no interactable state, so it counts as enabled.
bool Enabled(const Component& control) {
  const auto* selectable = dynamic_cast<const UiSelectable*>(&control);
  return selectable == nullptr || selectable->IsInteractable();
}

}  // namespace

Component* FindLabelledControl(const Engine& engine, std::string_view label, Vec2* centre) {
  const UiEventSystem* events = engine.FindSystem<UiEventSystem>();
  Component* found = nullptr;
  for (Canvas* canvas : Canvas::AllInDrawOrder(engine)) {
    // Bounds and raycasts below depend on the layout, so it is brought up to date first.
    canvas->UpdateLayout();
    const Vec2 screen = canvas->ScreenSize();
    WalkCanvas(*canvas, [&](UiGraphic& graphic, const UiFrame&) {
      const auto* text = dynamic_cast<const UiText*>(&graphic);
      if (text == nullptr || text->text != label || text->color.a <= 0) return;
      Component* control = ControlOf(*text);
      if (control == nullptr || !Enabled(*control)) return;
      const LayoutRect* rect = control->GetObject().GetComponent<LayoutRect>();
      if (rect == nullptr) return;
      const Rect bounds = rect->ScreenBounds();
      const Vec2 middle{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
      // Only the centre must be on screen: on a screen 1000 wide, a control at x 900 passes with
      // width 150 (centre 975) but not with width 250 (centre 1025).
      if (bounds.width <= 0 || bounds.height <= 0 || middle.x < 0 || middle.y < 0 ||
          middle.x > screen.x || middle.y > screen.y) {
        return;
      }
      // Covered controls are not pressed: a touch there would go to whatever is on top.
      if (events != nullptr) {
        // Controls are compared, not graphics, since the topmost graphic is often the control's
        // own label or picture.
        const UiGraphic* top = events->Raycast(middle);
        if (top == nullptr || ControlOf(*top) != control) return;
      }
      found = control;  // later canvases and graphics draw on top
      if (centre != nullptr) *centre = middle;
    });
  }
  return found;
}

int UiScriptPresser::FreeFinger() const {
  for (int i = 0; i < kScriptFingers; ++i) {
    const int finger = kFirstScriptFinger + i;
    bool busy = false;
    for (const PendingLift& lift : lifts_) busy = busy || lift.finger == finger;
    if (!busy) return finger;
  }
  return kFirstScriptFinger;
}

void UiScriptPresser::Tick(Engine& engine, Input& input) {
  const uint64_t tick = engine.GetTime().TickCount();
  // Queued now, seen on the next tick.
  std::erase_if(lifts_, [&](const PendingLift& lift) {
    // A lift is queued in the same pass that removes it, before new presses are made, so its
    // finger can be reused this tick.
    if (lift.tick > tick) return false;
    input.Queue(InputEvent::TouchUp(lift.finger, lift.position));
    return true;
  });
  for (const TimedUiAction& action : input.DueUiActions()) {
    Vec2 centre;
    if (FindLabelledControl(engine, action.label, &centre) == nullptr) {
      const std::string message =
          fmt::format("line {}: no visible, enabled control labelled \"{}\" at tick {}",
                      action.line, action.label, tick);
      spdlog::error("input script {}", message);
      input.FailScript(message);
      continue;
    }
    const int finger = FreeFinger();
    input.Queue(InputEvent::TouchDown(finger, centre));
    // A press handled at tick 100 with holdTicks 1 lands on 101; its lift is queued on 101 and
    // seen on 102.
    lifts_.push_back({tick + static_cast<uint64_t>(action.holdTicks), finger, centre});
  }
}

}  // namespace engine
