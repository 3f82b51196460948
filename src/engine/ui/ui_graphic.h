// UiGraphic: the base of everything a canvas draws (images, text) and of invisible touch areas.
// A graphic fills its object's LayoutRect. `color` is its authored colour; controls multiply a
// state tint over it (pressed, disabled) without touching the authored value. Graphics with
// raycastTarget set catch touches: the topmost one under a finger decides which control hears it.
#pragma once

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/ui/ui_draw_context.h"

namespace engine {

class LayoutRect;

class UiGraphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // The rectangle it fills (null, and nothing drawn, without one).
  LayoutRect* GetLayoutRect() const;
  // The multiplier a control's state puts over the colour.
  Color StateTint() const { return stateTint_; }
  void SetStateTint(Color tint) { stateTint_ = tint; }
  // What is drawn: the colour times the state tint.
  Color DrawColor() const { return color * stateTint_; }

  // Adds this graphic's quads; called by its canvas, only while active and enabled.
  virtual void Populate(UiDrawContext& context) = 0;

 private:
  Color stateTint_ = Color::White();
};

}  // namespace engine
