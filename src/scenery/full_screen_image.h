// FullScreenImage: a plain colour over the whole screen, drawn on the interface's layers above the
// world. It sorts with the canvases by sortingOrder, and takes no touches. Fully transparent it
// draws nothing. The screen flash tints through one.
#pragma once

#include "engine/render/color.h"
#include "engine/render/renderable.h"

namespace handhold {

class FullScreenImage : public engine::Renderable {
 public:
  FullScreenImage() { sortingLayer = engine::kUiSortingLayer; }

  engine::Color color = engine::Color::Clear();

  void Draw(const engine::OrthographicCamera& camera, engine::DrawList& list) override;
};

}  // namespace handhold
