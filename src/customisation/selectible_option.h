// SelectibleOption: one choosable button of a choice list (a skin colour, a hand style, a name
// part). It carries an item id and category, can be locked behind a price (its cover shown, its
// name hidden) and shows whether it is the current choice, by showing or by tinting its mark.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "engine/ui/ui_sprite.h"

namespace engine {
class SceneObject;
class UiImage;
class UiText;
}  // namespace engine

namespace handhold {

class SingleSelectionGroup;

class SelectibleOption : public engine::Component {
 public:
  // Mark the choice by tinting SelectedImage (true) or by showing it (false).
  bool changesSelectedImageColour = false;
  engine::Ref<engine::UiImage> SelectedImage;
  engine::Color selectedColour{1, 0.9215686f, 0.0156863f, 1};
  engine::Color notSelectedColour{1, 1, 1, 1};
  engine::Ref<engine::UiImage> icon;
  engine::Ref<engine::UiText> nameText;
  engine::Ref<SingleSelectionGroup> SelectionGroup;
  int index = -1;
  bool isSelected = false;
  engine::Ref<engine::SceneObject> LockedCover;
  bool unlocked = true;
  int itemID = -1;
  int itemCategory = 0;

  // The button's action: chooses it and tells the group, unless it is chosen already or locked.
  virtual void Select();
  // Chosen without telling the group (no event).
  void DefaultSelected();
  void DeSelect();
  void Unlock();
  void Lock(int unlockCost = 0);
  void SetDetails(int _itemID, const std::string& textToShow, int _category = 0);
  void SetDetails(int _itemID, const std::string& textToShow, const engine::UiSprite& iconImage,
                  engine::Color colourToShow, int _category = 0);
  void SetDetails(int _itemID, const std::string& textToShow, const engine::UiSprite& iconImage,
                  int _category = 0);
  void GetDetails(int& _itemID, int& _itemCategory, std::string& _stringName) const;
  void GetDetails(int& _itemID, std::string& _stringName) const;

 protected:
  void Awake() override;

 private:
  void ShowChosenLook(bool chosen);
  void ShowName(bool show);
};

}  // namespace handhold
