// Shrinks a textured command to the part of its picture that has any visible pixel. Sprites and
// overlay pieces often carry wide transparent margins; blending those costs fill rate on every
// renderer (the OpenGL rasteriser here is software too) and shows nothing.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/texture_store.h"

namespace engine {

// False when nothing of the picture is visible in the command's part of it (skip the command).
bool TrimToVisible(DrawCommand& cmd, const TextureInfo& info);

}  // namespace engine
