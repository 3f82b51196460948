/*
 * Makes an interface sprite whose texture is rasterised at the canvas's current scale and sampled
 * nearest. The texture store is asked first, and the art library only when the store has no match,
 * so repeated calls for the same picture and pixel size share one texture.
 */
#include "content/showcase/nearest_ui_sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/art/art_library.h"
#include "engine/core/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/services/art_service.h"
#include "engine/ui/canvas.h"

namespace handhold {

engine::UiSprite MakeNearestUiSprite(const engine::Canvas& canvas, std::string_view name,
                                     engine::Vec2 authored, engine::UiBorder border) {
  engine::UiSprite sprite{{}, authored, border, nullptr};
  engine::Engine& engine = canvas.GetEngine();
  engine::Renderer* renderer = engine.System<engine::RenderSystem>().GetRenderer();
  if (!renderer) return sprite;
  const float scale = canvas.ScaleFactor();
  auto pixels = [scale](float units) {
    // 480 units at a scale of 0.5 become 240 pixels; the floor of 1 keeps a tiny picture from
    // rounding to an empty size.
    return std::max(1, static_cast<int>(std::lround(units * scale)));
  };
  const engine::ArtSize size{pixels(authored.x), pixels(authored.y), engine::Fit::Stretch};
  engine::TextureStore& store = renderer->Textures();
  // The prefix keeps these textures apart from entries stored under other keys for the same
  // picture.
  const std::string key = fmt::format("nearest:{}@{}", name, size.Key());
  sprite.texture = store.Find(key);
  if (sprite.texture.Valid()) return sprite;
  const auto image = engine::ArtService::Of(engine).Library().Get(name, size);
  if (!image) return sprite;  // the library has logged why
  sprite.texture = store.Create(*image, key);
  store.SetScaleMode(sprite.texture, SDL_ScaleModeNearest);
  return sprite;
}

}  // namespace handhold
