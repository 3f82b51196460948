// Nine-slice interface pictures on textures of their own that are sampled nearest. A nine-slice
// image draws its corners texel for pixel and stretches its edges and middle; the accelerated
// renderer samples the first nearest and the rest linearly, and switching a texture's sampling
// between pieces breaks the image into several draw calls. Nine-slice edges and middles only
// repeat along the stretch, so nearest sampling draws the same picture, in one call. The
// textures are the showcase's own, so other users of the same picture keep their sampling.
#pragma once

#include <string_view>

#include "engine/core/vec2.h"
#include "engine/ui/ui_sprite.h"

namespace engine {
class Canvas;
}

namespace handhold {

// As MakeUiSprite: the picture authored at `authored` reference pixels, rasterised for the
// canvas's scale, with its nine-slice border. Without a renderer the sprite has no texture.
engine::UiSprite MakeNearestUiSprite(const engine::Canvas& canvas, std::string_view name,
                                     engine::Vec2 authored, engine::UiBorder border);

}  // namespace handhold
