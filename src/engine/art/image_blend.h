// Compositing straight-RGBA images on the CPU: one picture over another, and the colour mixing
// the procedural textures share.
#pragma once

#include "engine/art/image.h"
#include "engine/art/rgba8.h"

namespace engine {

// Draws `source` over `target` with its top-left corner at (x, y); the parts outside are clipped.
void BlendOver(Image& target, const Image& source, int x, int y);

// `a` at t = 0 to `b` at t = 1, every channel including alpha; t is clamped.
Rgba8 Mix(Rgba8 a, Rgba8 b, float t);

}  // namespace engine
