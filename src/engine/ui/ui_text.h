// UiText: a text label inside its rectangle. Sizes are in canvas units (reference pixels) and are
// rendered at the canvas's scale, so text is crisp on any screen; the texture comes from the
// shared string cache, so a label that keeps its text costs nothing after its first frame. Lines
// wrap at the rectangle's width when `wrap` is set; text that does not fit overflows the
// rectangle rather than vanish. The colour's opacity fades the label without drawing it again.
#pragma once

#include <string>

#include "engine/text/text_style.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class UiText : public UiGraphic {
 public:
  std::string text;
  float fontSize = 36;  // canvas units
  FontWeight fontWeight = FontWeight::Regular;
  float outlineWidth = 0;  // canvas units; 0 for none
  Color outlineColor = Color::FromHex(0x2B2B2B);
  HAlign alignment = HAlign::Left;
  VAlign verticalAlignment = VAlign::Top;
  bool wrap = true;

  UiText() { raycastTarget = false; }  // labels on buttons must not steal the button's touches

  void SetText(std::string value) { text = std::move(value); }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  // The style the label renders with at that canvas scale, in a rectangle that wide (canvas
  // units; by default its own).
  TextStyle StyleFor(float scaleFactor) const;
  TextStyle StyleFor(float scaleFactor, float width) const;
  // The rendered block's size in canvas units (measured, nothing drawn).
  Vec2 PreferredSize() const;

  void Populate(UiDrawContext& context) override;
};

}  // namespace engine
