// PointerEvent: one finger's part in a pointer callback: which finger, where it is now, where it
// pressed, and how far it moved since the last tick, all in screen pixels (bottom-left origin).
#pragma once

#include "engine/core/vec2.h"

namespace engine {

struct PointerEvent {
  int fingerId = 0;
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;
};

}  // namespace engine
