// Walks the graphics a canvas draws, in drawing order (parents before children, siblings in
// order), each with its rectangle's frame and the clipping of the masks above it. Frames are
// computed top-down, once per object. Nested canvases, inactive objects and graphics without a
// rectangle are left out. Drawing and hit-testing share it, so a touch always meets what the
// player sees.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/rect.h"
#include "engine/ui/ui_matrix.h"

namespace engine {

class Canvas;
class UiGraphic;

struct UiFrame {
  Rect local;                // the graphic's rectangle in its own space
  UiMatrix toScreen;         // own space to screen pixels
  std::optional<Rect> clip;  // screen pixels; none when no mask is above
};

using UiGraphicVisitor = std::function<void(UiGraphic&, const UiFrame&)>;

void WalkCanvas(const Canvas& canvas, const UiGraphicVisitor& visit);

}  // namespace engine
