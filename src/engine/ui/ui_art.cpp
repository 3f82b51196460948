/*
 * Turns a named library picture into a UiSprite whose texture is rasterised for a given scale. The
 * canvas overload finds the library, texture store and scale, then hands over to the other one.
 */
#include "engine/ui/ui_art.h"

#include <algorithm>
#include <cmath>

#include "engine/art/art_library.h"
#include "engine/art/art_textures.h"
#include "engine/core/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/services/art_service.h"
#include "engine/ui/canvas.h"

namespace engine {

UiSprite MakeUiSprite(ArtLibrary& library, TextureStore& store, std::string_view name, Vec2 size,
                      float scale, UiBorder border, bool keepPixels) {
  auto pixels = [scale](float units) {
    // Rounds to whole pixels, so 101 units at scale 1.5 become 152, and keeps at least one so a
    // tiny picture never asks for an empty raster.
    return std::max(1, static_cast<int>(std::lround(units * scale)));
  };
  const ArtSize art{pixels(size.x), pixels(size.y), Fit::Stretch};
  UiSprite sprite;
  // The sprite keeps reference units; only the raster request is in pixels.
  sprite.size = size;
  sprite.border = border;
  sprite.texture = ArtTextures(library, store).Get(name, art);
  if (keepPixels && sprite.texture.Valid()) sprite.pixels = library.Get(name, art);
  return sprite;
}

UiSprite MakeUiSprite(const Canvas& canvas, std::string_view name, Vec2 size, UiBorder border,
                      bool keepPixels) {
  Engine& engine = canvas.GetEngine();
  Renderer* renderer = engine.System<RenderSystem>().GetRenderer();
  if (!renderer) return UiSprite{{}, size, border, nullptr};
  return MakeUiSprite(ArtService::Of(engine).Library(), renderer->Textures(), name, size,
                      canvas.ScaleFactor(), border, keepPixels);
}

}  // namespace engine
