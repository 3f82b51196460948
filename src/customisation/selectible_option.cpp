/*
 * Keeps an option's state (chosen, locked, item details) in step with the widgets that show it. A
 * tap runs Select, which marks the option and passes its index to the group, while DefaultSelected
 * and DeSelect change the mark without calling the group. Lock and Unlock switch the cover and the
 * name. A widget that is not set is skipped, and the state still changes.
 */
#include "customisation/selectible_option.h"

#include <spdlog/spdlog.h>

#include "customisation/selectible_option_unlocker.h"
#include "customisation/single_selection_group.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace handhold {

void SelectibleOption::Awake() {
  if (!SelectedImage) spdlog::error("dddd");
  // An option already chosen before it wakes, for example through DefaultSelected, keeps its mark.
  if (!isSelected) ShowChosenLook(false);
  if (engine::SceneObject* cover = LockedCover.Get()) cover->SetActive(!unlocked);
  if (!unlocked) ShowName(false);
  if (auto* button = GetObject().GetComponent<engine::UiButton>()) {
    // Select is virtual, so a tap reaches the override of a derived option.
    button->onClick.Subscribe(*this, [this] { Select(); });
  }
}

void SelectibleOption::ShowChosenLook(bool chosen) {
  engine::UiImage* mark = SelectedImage.Get();
  if (mark == nullptr) return;
  // Tinting leaves the mark's object active in both states; the other way switches the whole
  // object on and off.
  if (changesSelectedImageColour) {
    mark->color = chosen ? selectedColour : notSelectedColour;
  } else {
    mark->GetObject().SetActive(chosen);
  }
}

void SelectibleOption::ShowName(bool show) {
  if (engine::UiText* name = nameText.Get()) name->GetObject().SetActive(show);
}

void SelectibleOption::Select() {
  // A tap on the current choice stops here, so the group is not told twice. The flag is set before
  // the group is called, so a call back into Select would stop here as well.
  if (isSelected || !unlocked) return;
  isSelected = true;
  ShowChosenLook(true);
  if (SingleSelectionGroup* group = SelectionGroup.Get()) group->OptionSelected(index);
}

void SelectibleOption::DefaultSelected() {
  isSelected = true;
  ShowChosenLook(true);
}

void SelectibleOption::DeSelect() {
  isSelected = false;
  ShowChosenLook(false);
}

void SelectibleOption::Unlock() {
  ShowName(true);
  unlocked = true;
  if (engine::SceneObject* cover = LockedCover.Get()) cover->SetActive(false);
}

// Changes only the lock: an option that is chosen stays chosen.
void SelectibleOption::Lock(int unlockCost) {
  ShowName(false);
  unlocked = false;
  engine::SceneObject* cover = LockedCover.Get();
  if (cover != nullptr) cover->SetActive(true);
  // The unlocker may sit on the option or on its cover; the option's own one is preferred.
  auto* unlocker = GetObject().GetComponent<SelectibleOptionUnlocker>();
  if (unlocker == nullptr && cover != nullptr) {
    unlocker = cover->GetComponent<SelectibleOptionUnlocker>();
  }
  if (unlocker != nullptr) unlocker->UpdateCost(unlockCost);
}

void SelectibleOption::SetDetails(int _itemID, const std::string& textToShow, int _category) {
  itemCategory = _category;
  // The form without a picture hides the icon, which the form with a sprite and no colour shows
  // again.
  if (engine::UiImage* picture = icon.Get()) picture->GetObject().SetActive(false);
  itemID = _itemID;
  if (engine::UiText* name = nameText.Get()) name->SetText(textToShow);
}

void SelectibleOption::SetDetails(int _itemID, const std::string& textToShow,
                                  const engine::UiSprite& iconImage, engine::Color colourToShow,
                                  int _category) {
  // Sets the sprite and the tint but leaves the icon's active state as it finds it.
  if (engine::UiImage* picture = icon.Get()) {
    picture->sprite = iconImage;
    picture->color = colourToShow;
  }
  itemID = _itemID;
  itemCategory = _category;
  if (engine::UiText* name = nameText.Get()) name->SetText(textToShow);
}

void SelectibleOption::SetDetails(int _itemID, const std::string& textToShow,
                                  const engine::UiSprite& iconImage, int _category) {
  if (engine::UiImage* picture = icon.Get()) {
    picture->GetObject().SetActive(true);
    // The tint is not touched here, so the icon keeps the colour it had.
    picture->sprite = iconImage;
  }
  itemID = _itemID;
  itemCategory = _category;
  if (engine::UiText* name = nameText.Get()) name->SetText(textToShow);
}

void SelectibleOption::GetDetails(int& _itemID, int& _itemCategory,
                                  std::string& _stringName) const {
  _itemID = itemID;
  _itemCategory = itemCategory;
  const engine::UiText* name = nameText.Get();
  // The name is read back from the label, so it is whatever text the label holds now; "No Name"
  // stands in when there is no label.
  _stringName = name != nullptr ? name->text : "No Name";
}

void SelectibleOption::GetDetails(int& _itemID, std::string& _stringName) const {
  int category = 0;
  GetDetails(_itemID, category, _stringName);
}

}  // namespace handhold
