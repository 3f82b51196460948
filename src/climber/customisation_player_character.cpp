/*
 * Draws the figure from the static look values and the catalogue's pictures. UpdateAppearance does
 * the face, both hands and the accessory; SetHandState only records the pose and redraws the hands
 * through ShowHand. A changed static value shows nothing until UpdateAppearance runs, so whoever
 * sets one must call it afterwards. Picture sizes are multiplied by unitsToCanvas: a picture 1.2
 * units wide is 180 canvas units at the default 150.
 */
#include "climber/customisation_player_character.h"

#include "climber/climber_builder.h"
#include "climber/player_character.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_art.h"
#include "engine/ui/ui_image.h"

namespace handhold {

engine::Color CustomisationPlayerCharacter::skinColour = PlayerCharacter::kDefaultSkinColour;
BodyAccessoryType CustomisationPlayerCharacter::accessoryType =
    PlayerCharacter::kDefaultAccessoryType;
CataloguePicture CustomisationPlayerCharacter::openHand;
CataloguePicture CustomisationPlayerCharacter::closedHand;

void CustomisationPlayerCharacter::Awake() {
  UpdateAppearance();
  SetHandState(true);
}

void CustomisationPlayerCharacter::ShowHand(engine::UiImage* hand) const {
  if (hand == nullptr) return;
  const CataloguePicture& picture = clasping ? closedHand : openHand;
  hand->color = skinColour;
  const engine::Canvas* canvas = hand->GetObject().GetComponent<engine::LayoutRect>()->GetCanvas();
  if (picture.Empty() || canvas == nullptr) {
    hand->SetEnabled(false);
    return;
  }
  // An earlier gap may have disabled the image, so it is enabled again once there is a picture.
  hand->SetEnabled(true);
  hand->sprite = engine::MakeUiSprite(*canvas, picture.name, picture.size * unitsToCanvas);
}

void CustomisationPlayerCharacter::UpdateAppearance() {
  if (engine::UiImage* face = baseFace.Get()) face->color = skinColour;
  ShowHand(leftHand.Get());
  ShowHand(rightHand.Get());
  engine::UiImage* worn = accessory.Get();
  if (worn == nullptr) return;
  const CustomisationSystem* catalogue = CustomisationSystem::instance.Get();
  const int index = static_cast<int>(accessoryType);
  // index > 0 is tested first, so a negative value never reaches the size_t cast, where it would
  // turn huge, and entry 0 is never looked up.
  const CataloguePicture* picture =
      catalogue != nullptr && index > 0 &&
              static_cast<size_t>(index) < catalogue->accessories.size()
          ? &catalogue->accessories[static_cast<size_t>(index)]
          : nullptr;
  engine::LayoutRect* rect = worn->GetObject().GetComponent<engine::LayoutRect>();
  const engine::Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
  // None (and a gap in the catalogue) shows nothing.
  if (picture == nullptr || picture->Empty() || canvas == nullptr) {
    worn->SetEnabled(false);
    return;
  }
  worn->SetEnabled(true);
  const engine::Vec2 size = picture->size * unitsToCanvas;
  worn->sprite = engine::MakeUiSprite(*canvas, picture->name, size);
  rect->sizeDelta = size;
  // Offset and size share one scale, so the accessory sits at the same spot on the figure at any
  // unitsToCanvas.
  rect->anchoredPosition = AccessoryOffset(accessoryType) * unitsToCanvas;
}

void CustomisationPlayerCharacter::SetHandState(bool clasp) {
  clasping = clasp;
  ShowHand(leftHand.Get());
  ShowHand(rightHand.Get());
}

}  // namespace handhold
