/*
 * Turns finger positions into a value, and the value into anchors for the fill and handle. Setters
 * and drags meet in Set, which constrains the value, updates the visuals and then raises the
 * event; Awake does the first two without raising. A press fixes grabOffset_ and DragTo adds it to
 * later positions, so the press must come before the drag. Anchors are fractions of the parent
 * rectangle, which is why DragArea prefers that same rectangle for reading the finger.
 */
#include "engine/ui/ui_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"

namespace engine {

void UiSlider::Awake() {
  UiSelectable::Awake();
  value_ = Constrain(value_);
  UpdateVisuals();
}

bool UiSlider::Vertical() const {
  return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}

bool UiSlider::Reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

// Takes the limits in either order, because std::clamp needs the lower bound first.
float UiSlider::Constrain(float value) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  value = std::clamp(value, lo, hi);
  return wholeNumbers ? std::round(value) : value;
}

// A range that runs downwards works too: min 10, max 0 and value 4 give -6 / -10 = 0.6. Equal
// limits return 0 rather than divide by zero.
float UiSlider::NormalizedValue() const {
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void UiSlider::SetValue(float value) {
  Set(value, true);
}

void UiSlider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

void UiSlider::SetNormalizedValue(float normalized) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

// Compares constrained values, so with wholeNumbers a drag from 3.1 to 3.4 stays at 3 and raises
// nothing. The visuals are updated regardless, since the range or direction may have been set
// directly.
void UiSlider::Set(float value, bool notify) {
  const float next = Constrain(value);
  const bool changed = next != value_;
  value_ = next;
  UpdateVisuals();
  if (changed && notify) valueChanged.Raise(value_);
}

void UiSlider::UpdateVisuals() {
  // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
  const float n = NormalizedValue();
  const int axis = Vertical() ? 1 : 0;
  auto set = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
  if (LayoutRect* fill = fillRect.Get()) {
    set(fill->anchorMin, Reversed() ? 1 - n : 0);
    set(fill->anchorMax, Reversed() ? 1 : n);
  }
  if (LayoutRect* handle = handleRect.Get()) {
    const float at = Reversed() ? 1 - n : n;
    set(handle->anchorMin, at);
    set(handle->anchorMax, at);
  }
}

LayoutRect* UiSlider::DragArea() const {
  if (LayoutRect* handle = handleRect.Get()) {
    if (LayoutRect* area = handle->ParentRect()) return area;
  }
  if (LayoutRect* fill = fillRect.Get()) {
    if (LayoutRect* area = fill->ParentRect()) return area;
  }
  return GetObject().GetComponent<LayoutRect>();
}

void UiSlider::DragTo(Vec2 screen) {
  const LayoutRect* area = DragArea();
  Vec2 local;
  if (!area || !area->ScreenToLocal(screen, local)) return;
  local += grabOffset_;
  const Rect r = area->LocalRect();
  const float span = Vertical() ? r.height : r.width;
  if (span <= 0) return;
  float t = Vertical() ? (local.y - r.y) / span : (local.x - r.x) / span;
  t = std::clamp(t, 0.0f, 1.0f);
  SetNormalizedValue(Reversed() ? 1 - t : t);
}

void UiSlider::OnPointerDown(const PointerEvent& event) {
  UiSelectable::OnPointerDown(event);
  if (!interactable) return;
  grabOffset_ = {0, 0};
  const LayoutRect* handle = handleRect.Get();
  const LayoutRect* area = DragArea();
  Vec2 press, centre;
  if (handle && area && handle->ContainsScreenPoint(event.position) &&
      area->ScreenToLocal(event.position, press) &&
      area->ScreenToLocal(handle->LocalToScreen().Apply(handle->LocalRect().Center()), centre)) {
    // Grabbing the handle off-centre must not make it jump under the finger.
    grabOffset_ = centre - press;
    return;
  }
  DragTo(event.position);
}

void UiSlider::OnDrag(const PointerEvent& event) {
  if (!interactable) return;
  DragTo(event.position);
}

}  // namespace engine
