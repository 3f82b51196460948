/*
 * Lists the toggles that UiToggle registers and, when one of them reports that it has turned on,
 * switches the others off.
 */
#include "engine/ui/ui_toggle_group.h"

#include <algorithm>

#include "engine/ui/ui_toggle.h"

namespace engine {

std::vector<UiToggle*> UiToggleGroup::Toggles() const {
  std::vector<UiToggle*> out;
  for (const Ref<UiToggle>& t : toggles_) {
    if (UiToggle* toggle = t.Get()) out.push_back(toggle);
  }
  return out;
}

bool UiToggleGroup::AnyTogglesOn() const {
  for (UiToggle* t : Toggles()) {
    if (t->IsOn()) return true;
  }
  return false;
}

void UiToggleGroup::Register(UiToggle& toggle) {
  const Ref<UiToggle> ref(toggle);
  // A toggle already listed keeps its place.
  if (std::find(toggles_.begin(), toggles_.end(), ref) == toggles_.end()) toggles_.push_back(ref);
}

void UiToggleGroup::Unregister(UiToggle& toggle) {
  std::erase(toggles_, Ref<UiToggle>(toggle));
}

void UiToggleGroup::NotifyToggleOn(UiToggle& toggle) {
  for (UiToggle* other : Toggles()) {
    // Turned off through Set: the group's own check would refuse to leave none on.
    if (other != &toggle && other->isOn_) {
      // State and picture change before the event, so a listener sees this toggle already off. The
      // event is raised even if the new toggle was turned on without notifying.
      other->isOn_ = false;
      other->UpdateGraphic();
      other->valueChanged.Raise(false);
    }
  }
}

}  // namespace engine
