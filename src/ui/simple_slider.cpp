/*
 * Subscribes to the slider beside it and reacts to each reported value by snapping it, showing the
 * label or hiding the label.
 */
#include "ui/simple_slider.h"

#include "engine/core/scene_object.h"
#include "engine/ui/ui_slider.h"

namespace handhold {

void SimpleSlider::Awake() {
  ShowLabel(false);
  slider = GetObject().GetComponent<engine::UiSlider>();
  if (engine::UiSlider* s = slider.Get())
    s->valueChanged.Subscribe(this, &SimpleSlider::ValueChanged);
}

void SimpleSlider::ShowLabel(bool show) {
  if (engine::SceneObject* label = disabledLabel.Get()) label->SetActive(show);
}

void SimpleSlider::ValueChanged(float value) {
  if (value == 0) {
    ShowLabel(true);
  } else if (value < minValue) {
    // With the default 0.06, a drag to 0.04 becomes 0, while 0.06 itself is kept.
    if (engine::UiSlider* s = slider.Get()) s->SetValue(0);
    ShowLabel(true);
  } else if (engine::SceneObject* label = disabledLabel.Get(); label && label->ActiveSelf()) {
    ShowLabel(false);
  }
}

}  // namespace handhold
