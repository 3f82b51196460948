// SingleSelectionGroup: makes the options among its children a single choice and announces the
// chosen item's id. An index outside the group changes nothing and is logged.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace handhold {

class SelectibleOption;

class SingleSelectionGroup : public engine::Component {
 public:
  // The chosen item's id.
  engine::Event<int> NewOptionSelected;
  int CurrentSelectedOption = -1;
  // Its children's options, in order.
  std::vector<engine::Ref<SelectibleOption>> options;
  bool isInitialised = false;

  void Initialise();
  // Shows that option as chosen without an event; -1 leaves every option as it is.
  void SetDefaultOption(int index);
  // From an option's Select: the one chosen before is deselected and the new id announced.
  void OptionSelected(int index);
  void LockOption(int optionID, int unlockCost = 0);
  void DebugMethod() const;

 protected:
  void Awake() override;

 private:
  SelectibleOption* At(int index, const char* operation) const;
};

}  // namespace handhold
