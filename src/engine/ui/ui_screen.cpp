/*
 * Converts the render target's integer width and height to the floats that layout works in.
 */
#include "engine/ui/ui_screen.h"

#include "engine/core/engine.h"
#include "engine/render/render_system.h"

namespace engine {

Vec2 UiScreenSize(Engine& engine) {
  const RenderSystem& render = engine.System<RenderSystem>();
  return {static_cast<float>(render.TargetWidth()), static_cast<float>(render.TargetHeight())};
}

}  // namespace engine
