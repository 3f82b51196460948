#include "engine/render/geometry_batcher.h"

#include <cmath>

#include "engine/render/visible_trim.h"

namespace engine {

namespace {
// Pictures are rasterised for the screen, so most are drawn texel for pixel. There nearest
// sampling shows the same picture (crisper at sub-pixel offsets) and costs the OpenGL
// rasteriser here about a sixth less per pixel than linear, which adds up over full-screen pieces.
constexpr float kOneToOneTolerance = 0.5f;  // pixels of difference over the whole quad

bool DrawnOneToOne(const DrawCommand& cmd, const TextureInfo& info) {
  const SDL_FPoint* c = cmd.corners;
  if (c[0].y != c[1].y || c[0].x != c[3].x) return false;  // turned
  const float texelsAcross = (cmd.uv.u1 - cmd.uv.u0) * info.width;
  const float texelsUp = (cmd.uv.v1 - cmd.uv.v0) * info.height;
  return std::abs(std::abs(c[1].x - c[0].x) - texelsAcross) <= kOneToOneTolerance &&
         std::abs(std::abs(c[0].y - c[3].y) - texelsUp) <= kOneToOneTolerance;
}
}  // namespace

RenderStats GeometryBatcher::Draw(SDL_Renderer* renderer, const TextureStore& textures,
                                  const DrawList& list, size_t first) {
  vertices.clear();
  indices.clear();
  batches = 0;
  SDL_Texture* current = nullptr;
  SDL_BlendMode currentBlend = SDL_BLENDMODE_BLEND;
  size_t drawn = 0;
  for (size_t i = first; i < list.Commands().size(); ++i) {
    const DrawCommand& queued = list.Commands()[i];
    DrawCommand cmd = queued;
    SDL_Texture* texture = nullptr;
    bool opaque = true;
    if (cmd.texture.Valid()) {
      const TextureInfo* info = textures.Get(cmd.texture);
      // Released since it was queued, or nothing visible in the part shown: nothing to draw.
      if (!info || !TrimToVisible(cmd, *info)) continue;
      texture = info->texture;
      opaque = info->opaque;
      const SDL_ScaleMode want = DrawnOneToOne(cmd, *info) ? SDL_ScaleModeNearest : info->scaleMode;
      SDL_ScaleMode applied = want;
      SDL_GetTextureScaleMode(texture, &applied);
      if (applied != want) {
        // Sampling is texture state, not part of a queued draw: what is queued with the old
        // mode must reach the GPU before it changes.
        if (!vertices.empty()) Flush(renderer, current, currentBlend);
        SDL_RenderFlush(renderer);
        SDL_SetTextureScaleMode(texture, want);
      }
    }
    const SDL_BlendMode blend =
        opaque && cmd.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (!vertices.empty() && (texture != current || blend != currentBlend)) {
      Flush(renderer, current, currentBlend);
    }
    current = texture;
    currentBlend = blend;
    const int base = static_cast<int>(vertices.size());
    const UvRect& uv = cmd.uv;
    vertices.push_back({cmd.corners[0], cmd.color, {uv.u0, uv.v1}});
    vertices.push_back({cmd.corners[1], cmd.color, {uv.u1, uv.v1}});
    vertices.push_back({cmd.corners[2], cmd.color, {uv.u1, uv.v0}});
    vertices.push_back({cmd.corners[3], cmd.color, {uv.u0, uv.v0}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    ++drawn;
  }
  if (!vertices.empty()) Flush(renderer, current, currentBlend);
  return {drawn, batches};
}

void GeometryBatcher::Flush(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend) {
  if (texture) {
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    // Untextured geometry takes the renderer's draw blend mode.
    SDL_SetRenderDrawBlendMode(renderer, blend);
  }
  SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
  vertices.clear();
  indices.clear();
  ++batches;
}

}  // namespace engine
