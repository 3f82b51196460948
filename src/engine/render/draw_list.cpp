/*
 * Collects a frame's quads as draw commands and orders them back to front. Reset must come first,
 * because the target size it stores is used for the vertical flip and for culling. Tiled quads and
 * plain rectangles both go through AddQuad, so the same flip, culling and numbering apply to them.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

namespace engine {

namespace {
// Caps the work one tiled quad can cause if its tiling is set absurdly high.
constexpr float kMaxTilesPerAxis = 4096.0f;

// The point s along the right edge and t along the up edge: (0, 0) is the origin corner, (1, 1)
// the opposite one.
SDL_FPoint At(const ScreenQuad& q, float s, float t) {
  return {q.origin.x + q.right.x * s + q.up.x * t, q.origin.y + q.right.y * s + q.up.y * t};
}

SDL_Color ToSdl(const Color& c) {
  return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}
}  // namespace

ScreenQuad ScreenQuad::Flipped(bool flipX, bool flipY) const {
  ScreenQuad q = *this;
  if (flipX) {
    // Mirroring starts from the opposite edge and runs back: origin x 10 with right 30 becomes
    // origin 40 with right -30, covering the same pixels.
    q.origin = {q.origin.x + q.right.x, q.origin.y + q.right.y};
    q.right = {-q.right.x, -q.right.y};
  }
  if (flipY) {
    q.origin = {q.origin.x + q.up.x, q.origin.y + q.up.y};
    q.up = {-q.up.x, -q.up.y};
  }
  return q;
}

void DrawList::Reset(int widthPixels, int heightPixels) {
  commands.clear();
  width = widthPixels;
  height = heightPixels;
  nextSequence = 0;
  culled = 0;
}

bool DrawList::Visible(const SDL_FPoint (&c)[4]) const {
  const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
  const float maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
  const float maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  // Tests the bounding box, so a turned quad near a corner may be kept though it shows nothing. A
  // quad that merely touches an edge is dropped.
  return maxX > 0 && minX < width && maxY > 0 && minY < height;
}

void DrawList::AddQuad(const SortKey& key, TextureHandle texture, const ScreenQuad& quad,
                       const UvRect& uv, Color tint) {
  // A fully transparent quad is dropped without adding to the culled count.
  if (tint.a <= 0.0f) return;
  DrawCommand cmd;
  const SDL_FPoint bottomLeft[4] = {At(quad, 0, 0), At(quad, 1, 0), At(quad, 1, 1), At(quad, 0, 1)};
  for (int i = 0; i < 4; ++i) {
    // Flips to a top-left origin: on a target 600 high, y 100 becomes 500.
    cmd.corners[i] = {bottomLeft[i].x, static_cast<float>(height) - bottomLeft[i].y};
  }
  if (!Visible(cmd.corners)) {
    ++culled;
    return;
  }
  cmd.key = key;
  cmd.sequence = nextSequence++;
  cmd.texture = texture;
  cmd.uv = uv;
  cmd.color = ToSdl(tint);
  commands.push_back(cmd);
}

void DrawList::AddTiledQuad(const SortKey& key, TextureHandle texture, const ScreenQuad& quad,
                            float tilesX, float tilesY, Color tint) {
  // Written as a negated test so that NaN is refused as well.
  if (!(tilesX > 0.0f) || !(tilesY > 0.0f)) {
    spdlog::warn("DrawList: tiling ({}, {}) ignored; tile counts must be positive", tilesX, tilesY);
    return;
  }
  // Past the cap the tiles grow rather than leave a gap, since the quad is divided by the capped
  // count.
  tilesX = std::min(tilesX, kMaxTilesPerAxis);
  tilesY = std::min(tilesY, kMaxTilesPerAxis);
  // Each tile is a sub-parallelogram of the quad; its picture is the whole texture, or the left
  // (bottom) part of it for the last, partial tile. Tiles start at the quad's bottom-left corner
  // just as texture coordinates repeat from 0.
  const ScreenQuad tile{quad.origin,
                        {quad.right.x / tilesX, quad.right.y / tilesX},
                        {quad.up.x / tilesY, quad.up.y / tilesY}};
  // Rounded up to include the partial tile: 2.5 tiles over 100 pixels makes tiles 40 wide, three
  // of them, the last with span 0.5 and so 20 wide.
  const int countX = static_cast<int>(std::ceil(tilesX));
  const int countY = static_cast<int>(std::ceil(tilesY));
  for (int j = 0; j < countY; ++j) {
    const float spanY = std::min(1.0f, tilesY - j);
    for (int i = 0; i < countX; ++i) {
      const float spanX = std::min(1.0f, tilesX - i);
      const ScreenQuad piece{At(tile, static_cast<float>(i), static_cast<float>(j)),
                             {tile.right.x * spanX, tile.right.y * spanX},
                             {tile.up.x * spanY, tile.up.y * spanY}};
      // The bottom of a partial tile shows the bottom of the picture (v = 1 upwards).
      AddQuad(key, texture, piece, UvRect{0.0f, 1.0f - spanY, spanX, 1.0f}, tint);
    }
  }
}

void DrawList::AddRect(const SortKey& key, const SDL_FRect& rect, Color color) {
  // The default handle is invalid, which marks the command as a plain colour.
  AddQuad(key, TextureHandle{}, ScreenQuad::FromRect(rect), UvRect{}, color);
}

void DrawList::Sort() {
  std::sort(commands.begin(), commands.end(), [](const DrawCommand& a, const DrawCommand& b) {
    if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
    if (a.key.order != b.key.order) return a.key.order < b.key.order;
    // Reversed compared with the other keys: a larger depth is farther away and must be drawn
    // first.
    if (a.key.depth != b.key.depth) return a.key.depth > b.key.depth;
    // std::sort does not keep equal elements in order, so the sequence number settles ties;
    // without it, overlapping quads with equal keys could swap.
    return a.sequence < b.sequence;
  });
}

}  // namespace engine
