/*
 * Moves a slider to its target over several frames: SetValue fixes the target and speed, and
 * Update steps until it arrives.
 */
#include "ui/gradual_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/ui_slider.h"

namespace handhold {

void GradualSlider::Awake() {
  if (!slider) slider = GetObject().GetComponent<engine::UiSlider>();
}

void GradualSlider::SetValue(float percentage, bool instant) {
  engine::UiSlider* s = slider.Get();
  if (instant) {
    if (s != nullptr) s->SetValue(percentage);
    targetValue = percentage;
    needsToChangeValue = false;
    return;
  }
  // Compares with the last target, so repeating a call each frame does not recompute the speed
  // mid-way.
  if (percentage == targetValue) return;
  targetValue = percentage;
  needsToChangeValue = true;
  const float gap = s != nullptr ? std::fabs(s->Value() - targetValue) : 1.0f;
  // At speed 3 a gap of 0.5 moves at 1.5 per second; gaps under 0.33 keep 0.99, so small changes
  // do not crawl.
  adjustedSpeed = speed * std::clamp(gap, 0.33f, 1.0f);
}

void GradualSlider::Update() {
  if (!needsToChangeValue) return;
  engine::UiSlider* s = slider.Get();
  if (s == nullptr) return;
  const float value = s->Value();
  if (std::fabs(value - targetValue) <= 0.001f) {
    s->SetValue(targetValue);
    needsToChangeValue = false;
    return;
  }
  const float dt = updateWhenPaused ? GetTime().UnscaledDeltaTime() : GetTime().DeltaTime();
  const float step = adjustedSpeed * dt;
  s->SetValue(value < targetValue ? std::min(targetValue, value + step)
                                  : std::max(targetValue, value - step));
}

}  // namespace handhold
