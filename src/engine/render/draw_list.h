// One frame's drawing, collected before anything reaches SDL: textured quads (sprites, tiled
// terrain, particles, UI images and text) and plain coloured rectangles, each with a sort key.
// Sorting by sorting layer, then order, then depth (far first), ties kept in submission order,
// gives the back-to-front order; whatever lies wholly outside the target is dropped on the way in.
//
// Coordinates given to the draw list are target pixels with the origin at the BOTTOM-left (as
// touches and the camera use); the list stores them flipped to SDL's top-left origin.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/texture_handle.h"

namespace engine {

// Interface commands use this sorting layer or above, so they always draw over the world.
constexpr int kUiSortingLayer = 1 << 24;

struct SortKey {
  int layer = 0;
  int order = 0;
  float depth = 0.0f;  // z: larger is farther from the camera and drawn earlier
};

// A parallelogram on the target: the corner where the picture's bottom-left goes, and the picture's
// right and up edges as vectors, all in bottom-left-origin pixels.
struct ScreenQuad {
  SDL_FPoint origin{0, 0};
  SDL_FPoint right{0, 0};
  SDL_FPoint up{0, 0};

  static ScreenQuad FromRect(const SDL_FRect& rect) {
    return {{rect.x, rect.y}, {rect.w, 0}, {0, rect.h}};
  }
  // The same place with the picture mirrored left-right and/or upside down.
  ScreenQuad Flipped(bool flipX, bool flipY) const;
};

// The part of the picture shown: u left to right, v top row (0) to bottom row (1).
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

struct DrawCommand {
  SortKey key;
  std::uint32_t sequence = 0;
  TextureHandle texture;  // invalid: a plain colour
  SDL_FPoint corners[4];  // SDL top-left pixels: bottom-left, bottom-right, top-right, top-left
  UvRect uv;
  SDL_Color color{255, 255, 255, 255};
};

class DrawList {
 public:
  // Starts a frame for a target of this pixel size.
  void Reset(int widthPixels, int heightPixels);
  int Width() const { return width; }
  int Height() const { return height; }

  void AddQuad(const SortKey& key, TextureHandle texture, const ScreenQuad& quad,
               const UvRect& uv = {}, Color tint = Color::White());
  // The picture repeated tilesX times across and tilesY times up the quad; fractional counts cut
  // the last tile, as a repeating texture would. Tiles the camera cannot see are not emitted.
  void AddTiledQuad(const SortKey& key, TextureHandle texture, const ScreenQuad& quad, float tilesX,
                    float tilesY, Color tint = Color::White());
  void AddRect(const SortKey& key, const SDL_FRect& rect, Color color);

  // Back to front; call once after everything is added.
  void Sort();
  const std::vector<DrawCommand>& Commands() const { return commands; }
  // Commands dropped this frame because they lay outside the target.
  size_t CulledCount() const { return culled; }

 private:
  bool Visible(const SDL_FPoint (&corners)[4]) const;

  std::vector<DrawCommand> commands;
  int width = 0;
  int height = 0;
  std::uint32_t nextSequence = 0;
  size_t culled = 0;
};

}  // namespace engine
