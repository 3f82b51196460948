/*
 * Builds tweens that each animate one field, or one part of a field, of a layout rectangle or
 * graphic. The public functions give Make a getter, a setter, an end value and a duration, and
 * Make passes them to the engine's TweenSystem with the component as owner. The setters write
 * plain fields, so tweens of the same part overwrite each other, while x and y can run side by
 * side.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/tween_system.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

// The lambdas hold the component by reference: a linked tween never runs once its component is
// asked to be destroyed and is killed before it is freed.

namespace {
// Callers name T; the other types are deduced. get and set are captured by copy because they are
// locals of Make and would be gone when the tween runs. The template keyword is needed because the
// system's type depends on C.
template <class T, class C, class Get, class Set>
std::shared_ptr<ValueTween<T>> Make(C& owner, Get get, Set set, T end, float duration) {
  return TweenSystem::Of(owner.GetEngine())
      .template To<T>(
          owner, [&owner, get] { return get(owner); }, [&owner, set](const T& v) { set(owner, v); },
          end, duration);
}
}  // namespace

std::shared_ptr<ValueTween<Vec2>> TweenAnchoredPosition(LayoutRect& rect, Vec2 end,
                                                        float duration) {
  return Make<Vec2>(
      rect, [](LayoutRect& r) { return r.anchoredPosition; },
      [](LayoutRect& r, const Vec2& v) { r.anchoredPosition = v; }, end, duration);
}

std::shared_ptr<ValueTween<float>> TweenAnchoredPositionX(LayoutRect& rect, float end,
                                                          float duration) {
  // Writes x alone, leaving y free for another tween.
  return Make<float>(
      rect, [](LayoutRect& r) { return r.anchoredPosition.x; },
      [](LayoutRect& r, const float& v) { r.anchoredPosition.x = v; }, end, duration);
}

std::shared_ptr<ValueTween<float>> TweenAnchoredPositionY(LayoutRect& rect, float end,
                                                          float duration) {
  return Make<float>(
      rect, [](LayoutRect& r) { return r.anchoredPosition.y; },
      [](LayoutRect& r, const float& v) { r.anchoredPosition.y = v; }, end, duration);
}

// Only the pivot changes; anchoredPosition is not adjusted to make up for it.
std::shared_ptr<ValueTween<Vec2>> TweenPivot(LayoutRect& rect, Vec2 end, float duration) {
  return Make<Vec2>(
      rect, [](LayoutRect& r) { return r.pivot; },
      [](LayoutRect& r, const Vec2& v) { r.pivot = v; }, end, duration);
}

std::shared_ptr<ValueTween<float>> TweenPivotX(LayoutRect& rect, float end, float duration) {
  return Make<float>(
      rect, [](LayoutRect& r) { return r.pivot.x; },
      [](LayoutRect& r, const float& v) { r.pivot.x = v; }, end, duration);
}

std::shared_ptr<ValueTween<float>> TweenPivotY(LayoutRect& rect, float end, float duration) {
  return Make<float>(
      rect, [](LayoutRect& r) { return r.pivot.y; },
      [](LayoutRect& r, const float& v) { r.pivot.y = v; }, end, duration);
}

std::shared_ptr<ValueTween<Vec2>> TweenSizeDelta(LayoutRect& rect, Vec2 end, float duration) {
  return Make<Vec2>(
      rect, [](LayoutRect& r) { return r.sizeDelta; },
      [](LayoutRect& r, const Vec2& v) { r.sizeDelta = v; }, end, duration);
}

// Includes opacity, so it competes with TweenAlpha on the same graphic. On a UiText, a change of
// red, green or blue also asks for a texture in the new colour.
std::shared_ptr<ValueTween<Color>> TweenColor(UiGraphic& graphic, Color end, float duration) {
  return Make<Color>(
      graphic, [](UiGraphic& g) { return g.color; },
      [](UiGraphic& g, const Color& c) { g.color = c; }, end, duration);
}

// On a UiText this alters only the quad's tint, so one texture serves the whole fade.
std::shared_ptr<ValueTween<float>> TweenAlpha(UiGraphic& graphic, float end, float duration) {
  return Make<float>(
      graphic, [](UiGraphic& g) { return g.color.a; },
      [](UiGraphic& g, const float& a) { g.color.a = a; }, end, duration);
}

}  // namespace engine
