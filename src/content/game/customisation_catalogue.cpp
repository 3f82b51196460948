/*
 * Turns three fixed tables of accessories, hand styles and skin colours into the lists a
 * CustomisationSystem holds. Each row is split over parallel lists of pictures or colours, costs
 * and names, so its position is what ties the parts together. Inserting or reordering rows moves
 * the items after them to new positions, which matters to anything that refers to an item by
 * index.
 */
#include "content/game/customisation_catalogue.h"

#include <cstdint>
#include <string>

#include "customisation/customisation_system.h"
#include "engine/render/color.h"

namespace handhold {

namespace {

constexpr engine::Vec2 kHandSize{0.7f, 0.7f};

struct Accessory {
  const char* name;
  const char* picture;  // nullptr: None
  engine::Vec2 size;
  int cost;
};
// Indexed by BodyAccessoryType; the sizes are the art manifest's.
constexpr Accessory kAccessories[] = {
    {"NONE", nullptr, {0, 0}, 0},
    {"MOP", "climber/body_accessory_hair1", {1.52f, 0.96f}, 30},
    {"BOB", "climber/body_accessory_hair2", {1.56f, 1.12f}, 30},
    {"SPIKES", "climber/body_accessory_hair3", {1.48f, 0.9f}, 40},
    {"CURLS", "climber/body_accessory_hair4", {1.6f, 1.0f}, 40},
    {"MOHAWK", "climber/body_accessory_hair5", {0.64f, 0.9f}, 60},
    {"BEARD", "climber/body_accessory_beard1", {1.28f, 0.84f}, 50},
    {"WIZARD", "climber/body_accessory_beard2", {1.2f, 1.1f}, 80},
    {"BEANIE", "climber/body_accessory_hat1", {1.48f, 0.9f}, 20},
    {"HELMET", "climber/body_accessory_hat2", {1.52f, 0.82f}, 100},
    {"BOW", "climber/body_accessory_bow", {0.8f, 0.58f}, 40},
    {"BURNS", "climber/body_accessory_sideburns", {1.32f, 0.72f}, 50},
    {"GLASSES", "climber/body_accessory_glasses", {1.24f, 0.52f}, 70},
};

// The style field is the middle of a picture name, not a whole path, and a new style needs both an
// open and a clasped picture.
struct HandStyle {
  const char* name;
  const char* style;
  int cost;
};
constexpr HandStyle kHandStyles[] = {{"CLASSIC", "classic", 0},
                                     {"GLOVE", "glove", 60},
                                     {"MITTEN", "mitten", 90},
                                     {"CLAW", "claw", 150}};

struct SkinColour {
  const char* name;
  uint32_t rgb;
  int cost;
};
// The first five are free in a new save; the rest are bought.
constexpr SkinColour kSkinColours[] = {
    {"PEACH", 0xEEBCA1, 0}, {"CREAM", 0xF5D0B5, 0},  {"TAN", 0xD9A077, 0},  {"BRONZE", 0xA86B45, 0},
    {"COCOA", 0x6E4429, 0}, {"MINT", 0x8ED16F, 45},  {"SKY", 0x6FB7E8, 55}, {"LILAC", 0xC08BE0, 65},
    {"ROSE", 0xF28CA6, 75}, {"GOLD", 0xF2D15C, 120},
};

}  // namespace

void AuthorCustomisationCatalogue(CustomisationSystem& catalogue) {
  catalogue.accessories.clear();
  catalogue.accessoryCosts.clear();
  for (const Accessory& a : kAccessories) {
    // NONE still pushes an empty picture, so list positions follow the table: MOP is 1 and GLASSES
    // is 12.
    catalogue.accessories.push_back(a.picture != nullptr ? CataloguePicture{a.picture, a.size}
                                                         : CataloguePicture{});
    catalogue.accessoryCosts.push_back(a.cost);
    catalogue.accessoryNames.push_back(a.name);
  }
  for (const HandStyle& h : kHandStyles) {
    // For MITTEN the stem is climber/hand_mitten, giving climber/hand_mitten_open and
    // climber/hand_mitten_clasped, both at kHandSize and sharing the one cost of 90.
    const std::string stem = std::string("climber/hand_") + h.style;
    catalogue.openHands.push_back({stem + "_open", kHandSize});
    catalogue.closedHands.push_back({stem + "_clasped", kHandSize});
    catalogue.handCosts.push_back(h.cost);
    catalogue.handNames.push_back(h.name);
  }
  for (const SkinColour& s : kSkinColours) {
    // The table's six-digit value becomes an engine colour here; cost and name are pushed in the
    // same pass, which keeps the three lists in step.
    catalogue.skinColours.push_back(engine::Color::FromHex(s.rgb));
    catalogue.skinColourCosts.push_back(s.cost);
    catalogue.skinColourNames.push_back(s.name);
  }
}

}  // namespace handhold
