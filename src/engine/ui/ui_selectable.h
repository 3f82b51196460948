// UiSelectable: the base of controls (buttons, sliders, toggles). It tracks whether a finger is
// pressing it and still over it, and tints its target graphic by state: normal, pressed (a
// finger down and over it), or disabled (not interactable). A control that is not interactable
// still blocks the touches under it but acts on none.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class UiGraphic;

class UiSelectable : public Component, public UiPointerHandler {
 public:
  bool interactable = true;
  // Tinted by state; the first graphic on the same object when left empty.
  Ref<UiGraphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool IsInteractable() const { return interactable; }
  // A finger is down on it and still over it.
  bool IsPressed() const { return pointerDown_ && pointerInside_ && interactable; }
  // The tint its state calls for now.
  Color StateColor() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  // Keeps the tint in step with `interactable`, which may be set directly.
  void LateUpdate() override;
  void RefreshTint();

 private:
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  int pressFinger_ = -1;
};

}  // namespace engine
