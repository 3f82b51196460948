// UiEventSystem: routes every finger to the interface at the start of each tick, right after
// input takes the tick's touches and before any Update, so a button's click is heard in the same
// tick as the lift. Each finger goes to the topmost raycast target under it: canvases by sorting
// order, then (for equal order) the later one in the hierarchy, and within a canvas the graphic
// drawn last. Press, hover and drag are tracked per finger, so two fingers can hold two buttons.
//
// IsFingerOverControl / IsPointOverControl answer whether a touch lands on the interface, which
// the game's controls use to leave touches on buttons alone. They look at the layout as it is
// now, not as it was drawn.
#pragma once

#include <map>

#include "engine/core/engine_system.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_script_presser.h"

namespace engine {

class Component;
class Engine;
class UiGraphic;
class UiPointerHandler;
struct Touch;

class UiEventSystem : public EngineSystem {
 public:
  explicit UiEventSystem(Engine& engine);

  static UiEventSystem& Of(Engine& engine);

  // The topmost raycast target under a screen point (pixels, bottom-left origin), or null.
  UiGraphic* Raycast(Vec2 screenPoint) const;
  bool IsPointOverControl(Vec2 screenPoint) const;
  // Whether that finger is down this tick and over a raycast target.
  bool IsFingerOverControl(int fingerId) const;

  // How far (pixels) a finger moves before a drag is handed over: 1 % of the shorter screen side.
  float DragThreshold() const;
  // The handler a finger is pressing, or null.
  Component* PressedBy(int fingerId) const;

  void BeginTick() override;

 private:
  struct Finger {
    Ref<Component> pressed;
    Ref<Component> hovered;
    Vec2 pressPosition;
    Vec2 lastPosition;
    bool handedOver = false;
  };

  // The handler that hears a touch on graphic: the nearest enabled one at or above it.
  static Component* HandlerFor(UiGraphic* graphic);
  static UiPointerHandler* AsHandler(const Ref<Component>& ref);
  // The nearest handler that takes drags above the one a finger pressed, or null.
  static Component* DragHandlerAbove(Component& pressed);
  void Route(const Touch& touch);
  void Release(Finger& finger, const PointerEvent& event, bool click);

  Engine& engine_;
  std::map<int, Finger> fingers_;
  UiScriptPresser scriptPresser_;
};

}  // namespace engine
