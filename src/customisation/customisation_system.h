// CustomisationSystem: the catalogue of looks (accessories, hand styles with their open and
// closed pictures, skin colours, and the coin price of each), on the root object so every scene
// has it. When it wakes it makes the saved unlock lists as long as the catalogue and announces
// the saved choice as the look to wear; every later choice is saved and announced the same way.
// The climber, a higher layer, listens (LookChosen) and keeps the game-wide appearance values.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/render/color.h"

namespace handhold {

class Main;
struct PlayerData;

// One catalogue picture: its name in the art manifest and its size in world units. An empty name
// is a gap in the catalogue and shows nothing.
struct CataloguePicture {
  std::string name;
  engine::Vec2 size{1, 1};

  bool Empty() const { return name.empty(); }
};

// What the climber wears: the skin colour, the accessory (a BodyAccessoryType value) and the
// pictures of the hand style.
struct ClimberLook {
  engine::Color skinColour{0.9339623f, 0.7382336f, 0.6314524f, 1};
  int accessory = 0;
  CataloguePicture openHand;
  CataloguePicture closedHand;
};

class CustomisationSystem : public engine::Component {
 public:
  // One per BodyAccessoryType value.
  static constexpr int kAccessoryCount = 13;

  engine::Ref<Main> gameInstance;
  static engine::Ref<CustomisationSystem> instance;

  std::vector<CataloguePicture> closedHands;
  std::vector<CataloguePicture> openHands;
  std::vector<engine::Color> skinColours;
  std::vector<CataloguePicture> accessories = std::vector<CataloguePicture>(kAccessoryCount);
  std::vector<int> handCosts;
  std::vector<int> skinColourCosts;
  std::vector<int> accessoryCosts = std::vector<int>(kAccessoryCount, 0);
  // Short names the customise screen shows under each item; an item past the end has none.
  std::vector<std::string> accessoryNames;
  std::vector<std::string> handNames;
  std::vector<std::string> skinColourNames;

  // The look to wear, raised at start-up and after every choice.
  engine::Event<const ClimberLook&> LookChosen;

  // The price of an item; -1 for an unknown category or an id outside the catalogue.
  int GetCost(int itemId, int itemCategory) const;
  // Lengthens the catalogue's own short lists (with a logged error) and the saved unlock lists
  // (with locked entries); nothing is ever shortened and nothing is written to disk.
  void EnsureSaveDataHasAllUnlocks();
  // Each saves the choice at once and announces the new look. An id outside the catalogue or
  // still locked chooses item 0 instead, with a logged warning.
  void SelectSkinColour(int skinColourID);
  void SelectAccessory(int accessoryID);
  void SelectHand(int handID);

  // The saved choice as it is worn: a choice outside the catalogue or still locked wears item 0.
  ClimberLook CurrentLook() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  PlayerData* SaveData() const;
  // The saved choice of a category if it is inside the catalogue and unlocked, otherwise 0
  // (logged when it is not).
  int UsableChoice(int chosen, int count, int category, const char* kind) const;
  void Chose(int& saved, int id, int count, int category, const char* kind);
};

}  // namespace handhold
