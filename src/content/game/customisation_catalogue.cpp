#include "content/game/customisation_catalogue.h"

#include <string>

#include "customisation/customisation_system.h"
#include "engine/render/color.h"

namespace handhold {

namespace {

constexpr engine::Vec2 kHandSize{0.7f, 0.7f};

struct Accessory {
  const char* picture;  // nullptr: None
  engine::Vec2 size;
  int cost;
};
// Indexed by BodyAccessoryType; the sizes are the art manifest's.
constexpr Accessory kAccessories[] = {
    {nullptr, {0, 0}, 0},
    {"climber/body_accessory_hair1", {1.52f, 0.96f}, 30},
    {"climber/body_accessory_hair2", {1.56f, 1.12f}, 30},
    {"climber/body_accessory_hair3", {1.48f, 0.9f}, 40},
    {"climber/body_accessory_hair4", {1.6f, 1.0f}, 40},
    {"climber/body_accessory_hair5", {0.64f, 0.9f}, 60},
    {"climber/body_accessory_beard1", {1.28f, 0.84f}, 50},
    {"climber/body_accessory_beard2", {1.2f, 1.1f}, 80},
    {"climber/body_accessory_hat1", {1.48f, 0.9f}, 20},
    {"climber/body_accessory_hat2", {1.52f, 0.82f}, 100},
    {"climber/body_accessory_bow", {0.8f, 0.58f}, 40},
    {"climber/body_accessory_sideburns", {1.32f, 0.72f}, 50},
    {"climber/body_accessory_glasses", {1.24f, 0.52f}, 70},
};

struct HandStyle {
  const char* name;
  int cost;
};
constexpr HandStyle kHandStyles[] = {{"classic", 0}, {"glove", 60}, {"mitten", 90}, {"claw", 150}};

struct SkinColour {
  uint32_t rgb;
  int cost;
};
// The first five are free in a new save; the rest are bought.
constexpr SkinColour kSkinColours[] = {
    {0xEEBCA1, 0},  {0xF5D0B5, 0},  {0xD9A077, 0},  {0xA86B45, 0},  {0x6E4429, 0},
    {0x8ED16F, 40}, {0x6FB7E8, 40}, {0xC08BE0, 60}, {0xF28CA6, 60}, {0xF2D15C, 100},
};

}  // namespace

void AuthorCustomisationCatalogue(CustomisationSystem& catalogue) {
  catalogue.accessories.clear();
  catalogue.accessoryCosts.clear();
  for (const Accessory& a : kAccessories) {
    catalogue.accessories.push_back(a.picture != nullptr ? CataloguePicture{a.picture, a.size}
                                                         : CataloguePicture{});
    catalogue.accessoryCosts.push_back(a.cost);
  }
  for (const HandStyle& h : kHandStyles) {
    const std::string stem = std::string("climber/hand_") + h.name;
    catalogue.openHands.push_back({stem + "_open", kHandSize});
    catalogue.closedHands.push_back({stem + "_clasped", kHandSize});
    catalogue.handCosts.push_back(h.cost);
  }
  for (const SkinColour& s : kSkinColours) {
    catalogue.skinColours.push_back(engine::Color::FromHex(s.rgb));
    catalogue.skinColourCosts.push_back(s.cost);
  }
}

}  // namespace handhold
