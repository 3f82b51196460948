// UiRectMask: clips every graphic below its object to its rectangle (scroll views show their
// content through one). Touches outside the mask do not reach what it hides. Clipping is exact
// for unrotated graphics; a rotated graphic under a mask is drawn whole.
#pragma once

#include "engine/core/component.h"

namespace engine {

class UiRectMask : public Component {};

}  // namespace engine
