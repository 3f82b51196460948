#include "engine/ui/ui_event_system.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_canvas_walk.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

namespace {

bool Hits(const UiGraphic& graphic, const UiFrame& frame, Vec2 p) {
  if (!graphic.raycastTarget || !frame.toScreen.Invertible()) return false;
  const std::optional<Rect>& clip = frame.clip;
  if (clip && !(p.x >= clip->x && p.x <= clip->XMax() && p.y >= clip->y && p.y <= clip->YMax())) {
    return false;
  }
  // Both edges inside, as LayoutRect::ContainsScreenPoint counts them.
  const Vec2 q = frame.toScreen.InverseApply(p);
  const Rect& r = frame.local;
  return q.x >= r.x && q.x <= r.XMax() && q.y >= r.y && q.y <= r.YMax();
}

}  // namespace

UiEventSystem::UiEventSystem(Engine& engine) : engine_(engine) {
  // Input must begin each tick first, so the touches routed here are this tick's.
  engine.System<Input>();
}

UiEventSystem& UiEventSystem::Of(Engine& engine) {
  return engine.System<UiEventSystem>();
}

UiGraphic* UiEventSystem::Raycast(Vec2 p) const {
  const std::vector<Canvas*> canvases = Canvas::AllInDrawOrder(engine_);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    (*it)->UpdateLayout();
    UiGraphic* top = nullptr;
    // The last hit in drawing order is the one on top.
    WalkCanvas(**it, [&](UiGraphic& g, const UiFrame& frame) {
      if (Hits(g, frame, p)) top = &g;
    });
    if (top) return top;
  }
  return nullptr;
}

bool UiEventSystem::IsPointOverControl(Vec2 p) const {
  return Raycast(p) != nullptr;
}

bool UiEventSystem::IsFingerOverControl(int fingerId) const {
  const Input* input = engine_.FindSystem<Input>();
  if (!input) return false;
  for (const Touch& touch : input->Touches()) {
    if (touch.fingerId == fingerId) return IsPointOverControl(touch.position);
  }
  return false;
}

Component* UiEventSystem::PressedBy(int fingerId) const {
  const auto it = fingers_.find(fingerId);
  return it == fingers_.end() ? nullptr : it->second.pressed.Get();
}

Component* UiEventSystem::HandlerFor(UiGraphic* graphic) {
  if (!graphic) return nullptr;
  for (SceneObject* o = &graphic->GetObject(); o; o = o->Parent()) {
    for (const auto& c : o->Components()) {
      if (dynamic_cast<UiPointerHandler*>(c.get()) && c->IsActiveAndEnabled()) return c.get();
    }
  }
  return nullptr;
}

Component* UiEventSystem::DragHandlerAbove(Component& pressed) {
  for (SceneObject* o = pressed.GetObject().Parent(); o; o = o->Parent()) {
    for (const auto& c : o->Components()) {
      auto* h = dynamic_cast<UiPointerHandler*>(c.get());
      if (h && h->HandlesDrag() && c->IsActiveAndEnabled()) return c.get();
    }
  }
  return nullptr;
}

float UiEventSystem::DragThreshold() const {
  const Input* input = engine_.FindSystem<Input>();
  if (!input) return 10;
  return 0.01f * static_cast<float>(std::min(input->ScreenWidth(), input->ScreenHeight()));
}

UiPointerHandler* UiEventSystem::AsHandler(const Ref<Component>& ref) {
  Component* c = ref.Get();
  if (!c || !c->IsActiveAndEnabled()) return nullptr;
  return dynamic_cast<UiPointerHandler*>(c);
}

void UiEventSystem::BeginTick() {
  const Input& input = engine_.System<Input>();
  // Fingers that left without a lift (the input was reset) let go of what they held.
  for (auto it = fingers_.begin(); it != fingers_.end();) {
    bool present = false;
    for (const Touch& t : input.Touches()) present = present || t.fingerId == it->first;
    if (present) {
      ++it;
      continue;
    }
    Finger finger = it->second;
    it = fingers_.erase(it);
    Release(finger, PointerEvent{0, finger.lastPosition, finger.pressPosition, {}}, false);
  }
  // Copied: a handler may change the input's state (a test queueing input, a scene reset).
  const std::vector<Touch> touches = input.Touches();
  for (const Touch& touch : touches) Route(touch);
  // After the routing, so a control pressed by a script line is the one the line found.
  scriptPresser_.Tick(engine_, engine_.System<Input>());
}

void UiEventSystem::Route(const Touch& touch) {
  PointerEvent event{touch.fingerId, touch.position, touch.position, touch.deltaPosition};
  if (touch.phase == TouchPhase::Began) {
    Finger& finger = fingers_[touch.fingerId];
    // A landing replaces whatever this finger id held (it cannot be down twice).
    Finger old = std::exchange(finger, Finger{});
    Release(old, event, false);
    Component* target = HandlerFor(Raycast(touch.position));
    Finger& fresh = fingers_[touch.fingerId];
    fresh.pressPosition = touch.position;
    fresh.lastPosition = touch.position;
    fresh.hovered = Ref<Component>(target);
    fresh.pressed = Ref<Component>(target);
    if (auto* h = AsHandler(fresh.hovered)) h->OnPointerEnter(event);
    if (auto* h = AsHandler(fingers_[touch.fingerId].pressed)) h->OnPointerDown(event);
    return;
  }
  const auto it = fingers_.find(touch.fingerId);
  if (it == fingers_.end()) return;  // landed before the interface was listening
  event.pressPosition = it->second.pressPosition;
  it->second.lastPosition = touch.position;
  if (touch.phase == TouchPhase::Moved) {
    Component* under = HandlerFor(Raycast(touch.position));
    if (under != it->second.hovered.Get()) {
      const Ref<Component> left = it->second.hovered;
      it->second.hovered = Ref<Component>(under);
      if (auto* h = AsHandler(left)) h->OnPointerExit(event);
      if (auto* h = AsHandler(Ref<Component>(under))) h->OnPointerEnter(event);
    }
    const auto again = fingers_.find(touch.fingerId);
    if (again == fingers_.end()) return;
    Finger& finger = again->second;
    UiPointerHandler* pressed = AsHandler(finger.pressed);
    if (pressed && !pressed->HandlesDrag() && !finger.handedOver &&
        Vec2::Distance(touch.position, finger.pressPosition) > DragThreshold()) {
      if (Component* dragger = DragHandlerAbove(*finger.pressed.Get())) {
        finger.handedOver = true;
        finger.pressed = Ref<Component>(dragger);
        pressed->OnPointerUp(event);
        pressed = AsHandler(finger.pressed);
      }
    }
    if (pressed && pressed->HandlesDrag()) pressed->OnDrag(event);
    return;
  }
  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
    Finger finger = it->second;
    fingers_.erase(it);
    Release(finger, event, touch.phase == TouchPhase::Ended);
  }
}

void UiEventSystem::Release(Finger& finger, const PointerEvent& event, bool click) {
  // Up, then click if the finger lifts over what it pressed, then exit: the order controls
  // expect (a button shows released before its click opens another screen).
  const bool overPressed =
      click && finger.pressed && HandlerFor(Raycast(event.position)) == finger.pressed.Get();
  if (auto* h = AsHandler(finger.pressed)) h->OnPointerUp(event);
  if (overPressed) {
    if (auto* h = AsHandler(finger.pressed)) h->OnPointerClick(event);
  }
  if (auto* h = AsHandler(finger.hovered)) h->OnPointerExit(event);
}

}  // namespace engine
