// SimpleSlider: beside a slider (a volume control), snaps values under minValue to 0 and shows
// disabledLabel ("off") while the value is 0.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
class UiSlider;
}  // namespace engine

namespace handhold {

class SimpleSlider : public engine::Component {
 public:
  engine::Ref<engine::UiSlider> slider;
  engine::Ref<engine::SceneObject> disabledLabel;
  float minValue = 0.06f;

  void ValueChanged(float value);

 protected:
  void Awake() override;

 private:
  void ShowLabel(bool show);
};

}  // namespace handhold
