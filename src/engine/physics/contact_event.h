// ContactEvent: one begin or end of contact between two colliders, held as slots so that it can
// wait safely until the step is over, whatever happens to the colliders meanwhile.
#pragma once

#include "engine/core/slot_table.h"

namespace engine {

struct ContactEvent {
  SlotId a;
  SlotId b;
  bool begin = true;
  bool trigger = false;  // either collider is a trigger
};

}  // namespace engine
