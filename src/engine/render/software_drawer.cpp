#include "engine/render/software_drawer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/visible_trim.h"

namespace engine {

namespace {
constexpr float kAxisTolerance = 0.01f;  // pixels
// Pictures smaller than this on screen are cheap to stretch on every draw.
constexpr int kStretchOnceArea = 128 * 128;
// A picture whose stretched copy had to be made again this recently is changing size.
constexpr uint64_t kRestretchFrames = 30;

bool AxisAligned(const DrawCommand& cmd) {
  return std::abs(cmd.corners[0].y - cmd.corners[1].y) < kAxisTolerance &&
         std::abs(cmd.corners[0].x - cmd.corners[3].x) < kAxisTolerance;
}

// Snapped to whole pixels edge by edge: the software renderer truncates a rectangle's position
// and size apart, which left a one-pixel gap between quads that share an edge (the tiles of a
// tiled quad) wherever that edge fell between pixels.
SDL_FRect Bounds(const DrawCommand& cmd) {
  const float x0 = std::round(std::min(cmd.corners[0].x, cmd.corners[1].x));
  const float y0 = std::round(std::min(cmd.corners[0].y, cmd.corners[3].y));
  const float x1 = std::round(std::max(cmd.corners[0].x, cmd.corners[1].x));
  const float y1 = std::round(std::max(cmd.corners[0].y, cmd.corners[3].y));
  return {x0, y0, x1 - x0, y1 - y0};
}

const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
}  // namespace

RenderStats SoftwareDrawer::Draw(SDL_Renderer* renderer, TextureStore& textures,
                                 const DrawList& list, size_t first) {
  ++frame_;
  size_t drawn = 0;
  for (size_t i = first; i < list.Commands().size(); ++i) {
    const DrawCommand& queued = list.Commands()[i];
    DrawCommand cmd = queued;
    const SDL_Color& c = cmd.color;
    if (!cmd.texture.Valid()) {
      SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      if (AxisAligned(cmd)) {
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        const SDL_FRect rect = Bounds(cmd);
        SDL_RenderFillRectF(renderer, &rect);
      } else {
        DrawTriangles(renderer, nullptr, cmd);
      }
      ++drawn;
      continue;
    }
    const TextureInfo* info = textures.Get(cmd.texture);
    if (!info || !TrimToVisible(cmd, *info)) continue;
    const bool opaque = info->opaque && c.a == 255;
    if (!AxisAligned(cmd)) {
      SDL_SetTextureBlendMode(info->texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      DrawTriangles(renderer, info->texture, cmd);
      ++drawn;
      continue;
    }
    const bool flipX = cmd.corners[1].x < cmd.corners[0].x;
    const bool flipY = cmd.corners[3].y > cmd.corners[0].y;
    UvRect uv = cmd.uv;
    if (flipX) uv = {1 - uv.u1, uv.v0, 1 - uv.u0, uv.v1};
    if (flipY) uv = {uv.u0, 1 - uv.v1, uv.u1, 1 - uv.v0};
    const int sx = static_cast<int>(std::lround(uv.u0 * info->width));
    const int sy = static_cast<int>(std::lround(uv.v0 * info->height));
    SDL_Rect source{sx, sy, static_cast<int>(std::lround(uv.u1 * info->width)) - sx,
                    static_cast<int>(std::lround(uv.v1 * info->height)) - sy};
    if (source.w <= 0 || source.h <= 0) continue;
    const SDL_FRect target = Bounds(cmd);
    const bool scaled =
        source.w != static_cast<int>(target.w) || source.h != static_cast<int>(target.h);
    SDL_Texture* texture = nullptr;
    if (scaled && opaque && target.w * target.h >= kStretchOnceArea) {
      texture = PreStretched(textures, cmd, uv, flipX, flipY, target, source);
    }
    if (!texture) texture = textures.Mirrored(cmd.texture, flipX, flipY);
    if (!texture) texture = info->texture;
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer, texture, &source, &target);
    ++drawn;
  }
  // Every command is its own call here; there is nothing to batch in a software blitter.
  return {drawn, drawn};
}

SDL_Texture* SoftwareDrawer::PreStretched(TextureStore& textures, const DrawCommand& cmd,
                                          const UvRect& uv, bool flipX, bool flipY,
                                          const SDL_FRect& target, SDL_Rect& source) {
  const float du = uv.u1 - uv.u0;
  const float dv = uv.v1 - uv.v0;
  if (du <= 0 || dv <= 0) return nullptr;
  // The whole picture's size on screen, from the unrounded corners, so it stays the same while
  // the quad moves: only which pixels its rounded edges fall on changes.
  constexpr float kSlack = 1e-3f;
  const float fullWidth = std::abs(cmd.corners[1].x - cmd.corners[0].x) / du;
  const float fullHeight = std::abs(cmd.corners[3].y - cmd.corners[0].y) / dv;
  const int width = static_cast<int>(std::ceil(fullWidth - kSlack));
  const int height = static_cast<int>(std::ceil(fullHeight - kSlack));
  const int w = static_cast<int>(target.w);
  const int h = static_cast<int>(target.h);
  if (w > width || h > height) return nullptr;
  if (!textures.HasStretched(cmd.texture, flipX, flipY, width, height)) {
    const uint64_t copyKey = uint64_t{cmd.texture.index} << 2 | (flipX ? 1 : 0) | (flipY ? 2 : 0);
    auto made = stretchedAt_.find(copyKey);
    if (made != stretchedAt_.end() && frame_ - made->second < kRestretchFrames) return nullptr;
    stretchedAt_[copyKey] = frame_;
  }
  SDL_Texture* copy = textures.Stretched(cmd.texture, flipX, flipY, width, height);
  if (!copy) return nullptr;
  // The rounded edges can make the target a pixel narrower than the picture's part: the part
  // keeps its start and stays inside the copy.
  const int x = std::min(static_cast<int>(std::lround(uv.u0 * width)), width - w);
  const int y = std::min(static_cast<int>(std::lround(uv.v0 * height)), height - h);
  source = {x, y, w, h};
  return copy;
}

void SoftwareDrawer::DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture,
                                   const DrawCommand& cmd) {
  const UvRect& uv = cmd.uv;
  const SDL_Vertex quad[4] = {{cmd.corners[0], cmd.color, {uv.u0, uv.v1}},
                              {cmd.corners[1], cmd.color, {uv.u1, uv.v1}},
                              {cmd.corners[2], cmd.color, {uv.u1, uv.v0}},
                              {cmd.corners[3], cmd.color, {uv.u0, uv.v0}}};
  if (texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  SDL_RenderGeometry(renderer, texture, quad, 4, kQuadIndices, 6);
}

}  // namespace engine
