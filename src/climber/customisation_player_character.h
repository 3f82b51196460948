// CustomisationPlayerCharacter: the climber figure on the customise screen, drawn with interface
// pictures on the screen's canvas. It shows the look being chosen (its own skin colour and
// accessory values, and the hand style's pictures) and opens or closes its hands on request.
#pragma once

#include "climber/body_accessory_type.h"
#include "customisation/customisation_system.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"

namespace engine {
class UiImage;
}

namespace handhold {

class CustomisationPlayerCharacter : public engine::Component {
 public:
  static engine::Color skinColour;
  static BodyAccessoryType accessoryType;
  // The chosen hand style's pictures (the climber's Hand holds the same as textures).
  static CataloguePicture openHand;
  static CataloguePicture closedHand;

  engine::Ref<engine::UiImage> leftHand;
  engine::Ref<engine::UiImage> rightHand;
  engine::Ref<engine::UiImage> baseFace;
  engine::Ref<engine::UiImage> accessory;
  // Canvas units per world unit of the climber's pictures: the figure's size on the screen.
  float unitsToCanvas = 150;
  bool clasping = true;

  void UpdateAppearance();
  void SetHandState(bool clasp);

 protected:
  void Awake() override;

 private:
  void ShowHand(engine::UiImage* hand) const;
};

}  // namespace handhold
