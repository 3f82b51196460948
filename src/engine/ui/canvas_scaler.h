// CanvasScaler: sizes a canvas's units from the screen. Layouts are written for the reference
// resolution (1080 x 1920, portrait); the scale factor blends, in log space, between matching the
// screen's width (matchWidthOrHeight 0) and its height (1), so a squarer tablet keeps the layout
// whole by matching the height.
#pragma once

#include "engine/core/component.h"
#include "engine/core/vec2.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;  // 0 width, 1 height, clamped to 0..1

  // Screen pixels per canvas unit for a screen of that size.
  float ScaleFactorFor(Vec2 screenPixels) const;
};

}  // namespace engine
