// UiScrollView: a viewport (its own rectangle, usually with a UiRectMask and a RaycastTarget)
// through which a larger `content` rectangle, a child of it, is dragged by a finger. The content
// stays within reach: it cannot be dragged past its ends, and content smaller than the viewport
// rests at the top (or left). The normalized position is 0..1 along each axis: 1 shows the top,
// 0 the bottom; 0 the left, 1 the right. No inertia: the content stops with the finger.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/rect.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class LayoutRect;

class UiScrollView : public Component, public UiPointerHandler {
 public:
  Ref<LayoutRect> content;
  bool horizontal = false;
  bool vertical = true;
  // Raised with the normalized position whenever the content moves.
  Event<Vec2> valueChanged;

  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  // Moves the content back within reach (after its size changed, say).
  void Clamp();

  bool HandlesDrag() const override { return true; }
  void OnDrag(const PointerEvent& event) override;

 protected:
  // Rows added or removed since the last tick must not leave the content out of reach.
  void LateUpdate() override { Clamp(); }

 private:
  // Where the content's edges are in the viewport's space, and the viewport's own rectangle.
  bool Bounds(Rect& view, Rect& contentBounds) const;
  // Moves the content by `offset` viewport units on the enabled axes.
  void MoveBy(Vec2 offset);
};

}  // namespace engine
