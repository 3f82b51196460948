/*
 * Collects the SelectibleOption components among the object's children, gives each a back pointer
 * and an index, and keeps at most one as the current choice. SetDefaultOption pushes the state
 * into the whole group silently, while OptionSelected reacts to a choice already made, deselects
 * the previous option and raises the event. Both look indexes up through At, whose null result
 * means "leave everything alone".
 */
#include "customisation/single_selection_group.h"

#include <spdlog/spdlog.h>

#include "customisation/selectible_option.h"
#include "engine/core/scene_object.h"

namespace handhold {

void SingleSelectionGroup::Awake() {
  if (!isInitialised) Initialise();
}

void SingleSelectionGroup::Initialise() {
  options.clear();
  for (const auto& child : GetObject().Children()) {
    auto* option = child->GetComponent<SelectibleOption>();
    if (option == nullptr) continue;
    option->SelectionGroup = this;
    // Children without the component are skipped, so the index counts options, not children: for
    // option, plain child, option the last gets 1.
    option->index = static_cast<int>(options.size());
    options.emplace_back(option);
  }
  // Must be set before the next call: SetDefaultOption initialises while this is false, and the
  // two would call each other without end.
  isInitialised = true;
  SetDefaultOption(CurrentSelectedOption);
}

SelectibleOption* SingleSelectionGroup::At(int index, const char* operation) const {
  if (index < 0 || index >= static_cast<int>(options.size())) {
    spdlog::error(
        "SingleSelectionGroup {} on {}: there is no option {} among its {}; nothing changes",
        operation, GetObject().Name(), index, options.size());
    return nullptr;
  }
  return options[static_cast<size_t>(index)].Get();
}

void SingleSelectionGroup::SetDefaultOption(int index) {
  if (!isInitialised) Initialise();
  if (index == -1) return;
  SelectibleOption* chosen = At(index, "SetDefaultOption");
  if (chosen == nullptr) return;
  CurrentSelectedOption = index;
  for (const auto& ref : options) {
    SelectibleOption* option = ref.Get();
    if (option == nullptr) continue;
    if (option == chosen) {
      option->DefaultSelected();
    } else {
      option->DeSelect();
    }
  }
}

void SingleSelectionGroup::OptionSelected(int index) {
  SelectibleOption* chosen = At(index, "OptionSelected");
  if (chosen == nullptr) return;
  // Choosing the current option again deselects nothing but still raises the event below.
  if (CurrentSelectedOption != -1 && CurrentSelectedOption != index) {
    if (SelectibleOption* previous = At(CurrentSelectedOption, "OptionSelected")) {
      previous->DeSelect();
    }
  }
  CurrentSelectedOption = index;
  NewOptionSelected.Raise(chosen->itemID);
}

void SingleSelectionGroup::LockOption(int optionID, int unlockCost) {
  if (!isInitialised) Initialise();
  if (SelectibleOption* option = At(optionID, "LockOption")) option->Lock(unlockCost);
}

void SingleSelectionGroup::DebugMethod() const {
  spdlog::info("Selection group has this many selectible options: {}", options.size());
}

}  // namespace handhold
