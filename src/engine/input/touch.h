// Touch: one finger on the screen during a tick. Positions are pixels with the origin at the
// bottom-left corner of the screen, y up.
#pragma once

#include "engine/core/vec2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // movement since the last tick
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
