// ToggleSwitch: an on/off switch whose knob slides between offPos and onPos and changes colour;
// the new state is announced when the slide ends, and clicks during a slide are ignored. It
// toggles on the click of a button on the same object.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"

namespace engine {
class LayoutRect;
class UiImage;
}  // namespace engine

namespace handhold {

class ToggleSwitch : public engine::Component {
 public:
  engine::Event<bool> Toggled;
  bool isOn = false;
  float toggleDuration = 0.2f;
  bool isAnimating = false;
  // The knob.
  engine::Ref<engine::LayoutRect> movingPiece;
  engine::Color offColour{1, 0, 0, 1};
  engine::Color onColour{0, 0, 1, 1};
  // The knob's image; taken from movingPiece when left empty.
  engine::Ref<engine::UiImage> movingPieceImage;
  float offPos = 12;
  float onPos = 112;

  void Toggle();
  // No animation and no event.
  void SetInitialState(bool turnedOn);
  bool IsOn() const { return isOn; }

 protected:
  void Awake() override;
};

}  // namespace handhold
