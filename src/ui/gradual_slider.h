// GradualSlider: beside a slider (the HUD's bars), moves the slider toward a target instead of
// jumping, faster for bigger changes, on real time by default so a paused game's bars still settle.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class UiSlider;
}

namespace handhold {

class GradualSlider : public engine::Component {
 public:
  // The slider of the same object when left empty.
  engine::Ref<engine::UiSlider> slider;
  float targetValue = 1;
  // Per second, for a change of a whole bar.
  float speed = 3;
  float adjustedSpeed = 1;
  bool needsToChangeValue = false;
  bool updateWhenPaused = true;

  void SetValue(float percentage, bool instant = false);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace handhold
