// Draws a sorted draw list through SDL's software renderer. That renderer rasterises triangles an
// order of magnitude slower than it blits rectangles, so every axis-aligned quad goes out as a blit
// (mirrored quads from the store's mirrored copies, since flipping a blit takes the slow rotation
// path) and only rotated quads fall back to triangles.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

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
  // The stretched copy to blit 1:1 for a scaled opaque quad, and the part of it to blit into
  // `target`; nullptr when the quad is better drawn as a scaled blit.
  SDL_Texture* PreStretched(TextureStore& textures, const DrawCommand& cmd, const UvRect& uv,
                            bool flipX, bool flipY, const SDL_FRect& target, SDL_Rect& source);

  uint64_t frame_ = 0;
  // The frame each stretched copy (a picture's, one way of mirroring) was last made in: a picture
  // whose size on screen keeps changing (a zoom) is stretched by the blit instead of copied anew
  // every frame.
  std::unordered_map<uint64_t, uint64_t> stretchedAt_;
};

}  // namespace engine
