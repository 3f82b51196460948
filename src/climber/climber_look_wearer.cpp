#include "climber/climber_look_wearer.h"

#include <spdlog/spdlog.h>

#include "climber/body_accessory_type.h"
#include "climber/hand.h"
#include "climber/player_character.h"
#include "engine/core/scene_object.h"
#include "engine/services/art_service.h"

namespace handhold {

void ClimberLookWearer::Awake() {
  CustomisationSystem* found = GetObject().GetComponent<CustomisationSystem>();
  if (found == nullptr) found = CustomisationSystem::instance.Get();
  if (found == nullptr) {
    spdlog::error(
        "ClimberLookWearer: no customisation catalogue; the climber keeps its default look");
    return;
  }
  catalogue = found;
  found->LookChosen.Subscribe(this, &ClimberLookWearer::Wear);
  // The catalogue may have announced the saved choice before this woke.
  Wear(found->CurrentLook());
}

void ClimberLookWearer::OnDestroy() {
  if (CustomisationSystem* c = catalogue.Get()) c->LookChosen.UnsubscribeAll(*this);
}

void ClimberLookWearer::Wear(const ClimberLook& look) {
  PlayerCharacter::skinColour = look.skinColour;
  PlayerCharacter::accessoryType = look.accessory >= 0 && look.accessory < kBodyAccessoryTypeCount
                                       ? static_cast<BodyAccessoryType>(look.accessory)
                                       : BodyAccessoryType::None;
  engine::ArtService& art = engine::ArtService::Of(GetEngine());
  // A gap in the catalogue leaves the picture empty, and the climber then wears the classic style.
  auto picture = [&art](const CataloguePicture& p) {
    return p.Empty() ? Sprite{} : Sprite{art.Texture(p.name, p.size), p.size};
  };
  Hand::openSprite = picture(look.openHand);
  Hand::claspSprite = picture(look.closedHand);
}

}  // namespace handhold
