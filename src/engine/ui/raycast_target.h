// RaycastTarget: an invisible area that catches touches. It draws nothing, so a full-screen one
// blocks the controls and the game underneath without costing a pixel.
#pragma once

#include "engine/ui/ui_graphic.h"

namespace engine {

class RaycastTarget : public UiGraphic {
 public:
  void Populate(UiDrawContext&) override {}
};

}  // namespace engine
