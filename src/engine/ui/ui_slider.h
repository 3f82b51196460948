// UiSlider: a value between minValue and maxValue shown by a fill rectangle (stretched from the
// start edge to the value) and a handle (anchored at the value), each placed inside its own
// parent's rectangle. A finger landing on the track jumps the value there; landing on the handle
// grabs it where it was touched; dragging moves the value. valueChanged is raised whenever the
// value really changes, by a finger or by SetValue.
#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_selectable.h"

namespace engine {

class LayoutRect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class UiSlider : public UiSelectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<LayoutRect> fillRect;
  Ref<LayoutRect> handleRect;
  Event<float> valueChanged;

  float Value() const { return value_; }
  // Clamped to the range (and rounded with wholeNumbers); raises valueChanged on a change.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // The value as 0..1 of the range.
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool HandlesDrag() const override { return true; }

 protected:
  void Awake() override;

 private:
  float Constrain(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  bool Vertical() const;
  bool Reversed() const;
  // The rectangle the value is read from: the handle's parent, else the fill's, else its own.
  LayoutRect* DragArea() const;
  void DragTo(Vec2 screen);

  float value_ = 0;
  Vec2 grabOffset_{0, 0};
};

}  // namespace engine
