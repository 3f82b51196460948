/*
 * Each click starts a knob slide and a colour change of equal length, and the slide's completion
 * commits the new state and raises Toggled. SetInitialState writes state, position and colour
 * directly.
 */
#include "ui/toggle_switch.h"

#include "engine/core/scene_object.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "ui/ui_sounds.h"

namespace handhold {

void ToggleSwitch::Awake() {
  if (!movingPieceImage && movingPiece) {
    movingPieceImage = movingPiece->GetObject().GetComponent<engine::UiImage>();
  }
  if (auto* button = GetObject().GetComponent<engine::UiButton>()) {
    button->onClick.Subscribe(this, &ToggleSwitch::Toggle);
  }
}

void ToggleSwitch::Toggle() {
  if (isAnimating) return;
  isAnimating = true;
  // Fixed now and captured below, because isOn keeps its old value until the slide ends.
  const bool turningOn = !isOn;
  if (engine::LayoutRect* knob = movingPiece.Get()) {
    engine::TweenAnchoredPositionX(*knob, turningOn ? onPos : offPos, toggleDuration)
        ->OnComplete([this, turningOn] {
          isOn = turningOn;
          Toggled.Raise(isOn);
          // Cleared after the event, so a handler that calls Toggle again is ignored.
          isAnimating = false;
        });
  } else {
    // Without a knob there is no slide to wait for, so the state changes and is announced within
    // this call.
    isOn = turningOn;
    Toggled.Raise(isOn);
    isAnimating = false;
  }
  if (engine::UiImage* image = movingPieceImage.Get()) {
    engine::TweenColor(*image, turningOn ? onColour : offColour, toggleDuration);
  }
  UiSounds::Play(UiSound::ButtonClick);
}

void ToggleSwitch::SetInitialState(bool turnedOn) {
  isOn = turnedOn;
  if (engine::LayoutRect* knob = movingPiece.Get()) {
    knob->anchoredPosition.x = turnedOn ? onPos : offPos;
  }
  if (engine::UiImage* image = movingPieceImage.Get()) {
    image->color = turnedOn ? onColour : offColour;
  }
}

}  // namespace handhold
