// Tweens of layout rectangles and graphics, linked to the component they move so they die with
// it. Each starts from the current value when it first plays and uses the default ease. Scale
// tweens are the transform's (TweenLocalScale).
#pragma once

#include <memory>

#include "engine/core/vec2.h"
#include "engine/render/color.h"
#include "engine/tween/value_tween.h"

namespace engine {

class LayoutRect;
class UiGraphic;

std::shared_ptr<ValueTween<Vec2>> TweenAnchoredPosition(LayoutRect& rect, Vec2 end, float duration);
std::shared_ptr<ValueTween<float>> TweenAnchoredPositionX(LayoutRect& rect, float end,
                                                          float duration);
std::shared_ptr<ValueTween<float>> TweenAnchoredPositionY(LayoutRect& rect, float end,
                                                          float duration);
std::shared_ptr<ValueTween<Vec2>> TweenPivot(LayoutRect& rect, Vec2 end, float duration);
std::shared_ptr<ValueTween<float>> TweenPivotX(LayoutRect& rect, float end, float duration);
std::shared_ptr<ValueTween<float>> TweenPivotY(LayoutRect& rect, float end, float duration);
std::shared_ptr<ValueTween<Vec2>> TweenSizeDelta(LayoutRect& rect, Vec2 end, float duration);
std::shared_ptr<ValueTween<Color>> TweenColor(UiGraphic& graphic, Color end, float duration);
// Opacity only; the colour's red, green and blue stay.
std::shared_ptr<ValueTween<float>> TweenAlpha(UiGraphic& graphic, float end, float duration);

}  // namespace engine
