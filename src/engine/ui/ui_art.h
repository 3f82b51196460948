// Pictures of the art library as interface sprites. Interface pictures are authored at their size
// on the 1080 x 1920 reference screen; rasterising them at that size times the canvas's scale
// draws them one texel to one pixel, crisp on any screen.
#pragma once

#include <string_view>

#include "engine/core/vec2.h"
#include "engine/ui/ui_sprite.h"

namespace engine {

class ArtLibrary;
class Canvas;
class TextureStore;

// The picture `name` ("ui/button") authored at `size` reference pixels, as a sprite for a canvas
// of that scale. With keepPixels the sprite carries its pixels (radial fills need them). The
// texture is invalid (the reason logged by the library) for a picture that cannot be had.
UiSprite MakeUiSprite(ArtLibrary& library, TextureStore& store, std::string_view name, Vec2 size,
                      float scale, UiBorder border = {}, bool keepPixels = false);

// The same from the engine's art service and renderer, for that canvas's scale. Without a
// renderer (headless runs that never draw) the sprite has its size and border but no texture,
// and nothing is rasterised.
UiSprite MakeUiSprite(const Canvas& canvas, std::string_view name, Vec2 size, UiBorder border = {},
                      bool keepPixels = false);

}  // namespace engine
