// Turns a sorted draw list into as few SDL_RenderGeometry calls as the order allows: neighbouring
// commands that share a texture and a blend mode go out as one triangle list. Opaque pictures drawn
// at full alpha go out unblended, which both the OpenGL and the software rasteriser do much faster.
// The vertex and index buffers are kept between frames, so a steady scene allocates nothing.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/render_stats.h"
#include "engine/render/texture_store.h"

namespace engine {

class GeometryBatcher {
 public:
  // Draws the (already sorted) commands in order.
  RenderStats Draw(SDL_Renderer* renderer, const TextureStore& textures, const DrawList& list,
                   size_t first = 0);

 private:
  void Flush(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend);

  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  size_t batches = 0;
};

}  // namespace engine
