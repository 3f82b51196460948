// UiDrawContext: what a graphic needs while its canvas draws it: the frame's draw list, the
// canvas's sort key and scale, the renderer (for text and filled textures) and the clipping of
// any mask above the graphic, and the frame of the graphic's rectangle. Quads go through AddQuad,
// which clips axis-aligned quads to the mask (rotated ones are drawn whole).
#pragma once

#include <optional>

#include "engine/core/rect.h"
#include "engine/core/vec2.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_matrix.h"

namespace engine {

class Renderer;

struct UiDrawContext {
  DrawList& list;
  SortKey key;
  float scaleFactor = 1;
  Renderer* renderer = nullptr;
  std::optional<Rect> clip;  // screen pixels, bottom-left origin
  // The rectangle of the graphic being drawn, in its own space, and its map to the screen.
  Rect local;
  UiMatrix toScreen;

  // The part `local` (in the graphic's own space) of a picture, mapped to the screen by m; uv is
  // the part of the texture it shows.
  void AddQuad(TextureHandle texture, const UiMatrix& m, const Rect& local, UvRect uv, Color tint);
};

}  // namespace engine
