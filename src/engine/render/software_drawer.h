// Draws a sorted draw list through SDL's software renderer. That renderer rasterises triangles an
// order of magnitude slower than it blits rectangles, so every axis-aligned quad goes out as a blit
// (mirrored quads from the store's mirrored copies, since flipping a blit takes the slow rotation
// path) and only rotated quads fall back to triangles.
#pragma once

#include <SDL.h>

#include "engine/render/draw_list.h"
#include "engine/render/geometry_batcher.h"
#include "engine/render/texture_store.h"

namespace engine {

class SoftwareDrawer {
 public:
  RenderStats Draw(SDL_Renderer* renderer, TextureStore& textures, const DrawList& list,
                   size_t first = 0);

 private:
  void DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const DrawCommand& cmd);
};

}  // namespace engine
