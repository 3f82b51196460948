#include "engine/ui/ui_art.h"

#include <algorithm>
#include <cmath>

#include "engine/art/art_library.h"
#include "engine/art/art_textures.h"

namespace engine {

UiSprite MakeUiSprite(ArtLibrary& library, TextureStore& store, std::string_view name, Vec2 size,
                      float scale, UiBorder border, bool keepPixels) {
  auto pixels = [scale](float units) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
  };
  const ArtSize art{pixels(size.x), pixels(size.y), Fit::Stretch};
  UiSprite sprite;
  sprite.size = size;
  sprite.border = border;
  sprite.texture = ArtTextures(library, store).Get(name, art);
  if (keepPixels && sprite.texture.Valid()) sprite.pixels = library.Get(name, art);
  return sprite;
}

}  // namespace engine
