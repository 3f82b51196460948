// CanvasAspectAdjuster: beside a canvas scaler, keeps a layout written for a 9:16 portrait screen
// whole on other shapes: on a screen squarer than that it matches the height, so nothing spills
// over the sides. A phone of the reference shape, or a taller one, keeps the scaler as authored.
// It applies when it starts and again whenever the window changes size.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"

namespace engine {
class CanvasScaler;
}

namespace handhold {

class CanvasAspectAdjuster : public engine::Component {
 public:
  // Short side over long side of the reference screen.
  float baseAspectRatio = 0.5625f;
  // The scaler of the same object when left empty.
  engine::Ref<engine::CanvasScaler> canvasScaler;
  bool reverse = false;

  // The match the scaler should take for a screen of that size, or a negative value to leave it.
  float MatchFor(engine::Vec2 screenPixels) const;
  void Apply();

 protected:
  void Start() override;

 private:
  float authoredMatch_ = 0;  // the scaler's match when this started
};

}  // namespace handhold
