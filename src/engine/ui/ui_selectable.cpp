#include "engine/ui/ui_selectable.h"

#include "engine/core/scene_object.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

void UiSelectable::Awake() {
  if (!targetGraphic) targetGraphic = Ref<UiGraphic>(GetObject().GetComponent<UiGraphic>());
  RefreshTint();
}

void UiSelectable::OnDisable() {
  // A control switched off mid-press must not come back pressed.
  pointerDown_ = pointerInside_ = false;
  pressFinger_ = -1;
  RefreshTint();
}

void UiSelectable::LateUpdate() {
  RefreshTint();
}

Color UiSelectable::StateColor() const {
  if (!interactable) return disabledColor;
  return IsPressed() ? pressedColor : normalColor;
}

void UiSelectable::RefreshTint() {
  // Controls are often given their picture after they are made: find it late.
  if (!targetGraphic) targetGraphic = Ref<UiGraphic>(GetObject().GetComponent<UiGraphic>());
  if (UiGraphic* g = targetGraphic.Get()) g->SetStateTint(StateColor());
}

void UiSelectable::OnPointerDown(const PointerEvent& event) {
  if (pointerDown_) return;  // a second finger on a held control changes nothing
  pointerDown_ = true;
  pointerInside_ = true;
  pressFinger_ = event.fingerId;
  RefreshTint();
}

void UiSelectable::OnPointerUp(const PointerEvent& event) {
  if (!pointerDown_ || event.fingerId != pressFinger_) return;
  pointerDown_ = false;
  pressFinger_ = -1;
  RefreshTint();
}

void UiSelectable::OnPointerEnter(const PointerEvent& event) {
  if (pointerDown_ && event.fingerId != pressFinger_) return;
  pointerInside_ = true;
  RefreshTint();
}

void UiSelectable::OnPointerExit(const PointerEvent& event) {
  if (pointerDown_ && event.fingerId != pressFinger_) return;
  pointerInside_ = false;
  RefreshTint();
}

}  // namespace engine
