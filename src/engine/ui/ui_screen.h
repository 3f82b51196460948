// The size of the screen the interface lays itself out on: the render target's, in pixels, known
// even in runs that never draw.
#pragma once

#include "engine/core/vec2.h"

namespace engine {

class Engine;

Vec2 UiScreenSize(Engine& engine);

}  // namespace engine
