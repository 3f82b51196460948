// Liveness test for code that must not include component.h (events, routines): a component is
// alive until it is freed or asked to be destroyed, directly or with its object.
#pragma once

#include "engine/core/ref.h"

namespace engine {

class Component;

bool IsComponentAlive(const Ref<Component>& component);
SlotId SlotOf(const Component& component);

}  // namespace engine
