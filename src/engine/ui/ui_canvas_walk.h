// Walks the graphics a canvas draws, in drawing order (parents before children, siblings in
// order), with the clipping of the masks above each. Nested canvases and inactive objects are
// left out. Drawing and hit-testing share it, so a touch always meets what the player sees.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/rect.h"

namespace engine {

class Canvas;
class UiGraphic;

using UiGraphicVisitor = std::function<void(UiGraphic&, const std::optional<Rect>& clip)>;

void WalkCanvas(const Canvas& canvas, const UiGraphicVisitor& visit);

}  // namespace engine
