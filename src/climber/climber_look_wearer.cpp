/*
 * Copies the chosen look from the customisation catalogue into static fields that climbers and the
 * customise figure read. Awake finds the catalogue, subscribes Wear to its LookChosen event and
 * calls Wear once itself; each later announcement runs Wear again. Wear only stores values: it
 * redraws neither a living climber nor the figure, which show them when they next update their
 * appearance. The summary section reports both the stored look and what a climber in the scene
 * wears.
 */
#include "climber/climber_look_wearer.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "climber/body_accessory.h"
#include "climber/body_accessory_type.h"
#include "climber/customisation_player_character.h"
#include "climber/hand.h"
#include "climber/player_character.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/diagnostics/run_summary.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/art_service.h"

namespace handhold {

namespace {

// Clamps before scaling, so a channel outside 0 to 1 still gives exactly two digits. {1, 0.5, 0}
// becomes #FF8000, because 127.5 rounds up to 128.
std::string Hex(engine::Color c) {
  auto byte = [](float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

// The look to be worn, and what the climber of the scene (if any) wears.
nlohmann::json Summary(const engine::Engine& engine) {
  nlohmann::json out = {{"accessory", BodyAccessoryTypeName(PlayerCharacter::accessoryType)},
                        {"skinColour", Hex(PlayerCharacter::skinColour)},
                        {"hand", CustomisationPlayerCharacter::closedHand.name}};
  for (const PlayerCharacter* climber : engine.FindComponents<PlayerCharacter>()) {
    if (const BodyAccessory* accessory = climber->accessory.Get()) {
      out["climberAccessory"] = BodyAccessoryTypeName(accessory->worn);
    }
    if (const engine::SpriteRenderer* face = climber->baseFace.Get()) {
      out["climberSkinColour"] = Hex(face->color);
    }
    // Only the first climber found is reported.
    break;
  }
  return out;
}

}  // namespace

void ClimberLookWearer::Awake() {
  // Runs started with --summary report the look and what the run's climber wears.
  GetEngine().System<engine::RunSummary>().SetSection(
      "customisation", [&engine = GetEngine()] { return Summary(engine); });
  CustomisationSystem* found = GetObject().GetComponent<CustomisationSystem>();
  // A catalogue on this same object wins over the shared instance.
  if (found == nullptr) found = CustomisationSystem::instance.Get();
  if (found == nullptr) {
    spdlog::error(
        "ClimberLookWearer: no customisation catalogue; the climber keeps its default look");
    // catalogue stays empty on this path, so OnDestroy has nothing to unsubscribe.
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
  // The range is checked before the cast, so a negative or too large index wears None instead of
  // becoming an enum value that names no accessory.
  PlayerCharacter::accessoryType = look.accessory >= 0 && look.accessory < kBodyAccessoryTypeCount
                                       ? static_cast<BodyAccessoryType>(look.accessory)
                                       : BodyAccessoryType::None;
  CustomisationPlayerCharacter::skinColour = PlayerCharacter::skinColour;
  CustomisationPlayerCharacter::accessoryType = PlayerCharacter::accessoryType;
  CustomisationPlayerCharacter::openHand = look.openHand;
  CustomisationPlayerCharacter::closedHand = look.closedHand;
  engine::ArtService& art = engine::ArtService::Of(GetEngine());
  // A gap in the catalogue leaves the picture empty, and the climber then wears the classic style.
  auto picture = [&art](const CataloguePicture& p) {
    return p.Empty() ? Sprite{} : Sprite{art.Texture(p.name, p.size), p.size};
  };
  Hand::openSprite = picture(look.openHand);
  Hand::claspSprite = picture(look.closedHand);
}

}  // namespace handhold
