// UiToggleGroup: keeps at most one of its toggles on. With allowSwitchOff the one that is on can
// be clicked off, leaving none.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class UiToggle;

class UiToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  // The enabled toggles of the group, in the order they joined.
  std::vector<UiToggle*> Toggles() const;

 private:
  friend class UiToggle;
  void Register(UiToggle& toggle);
  void Unregister(UiToggle& toggle);
  // Turns every other toggle off (raising their events).
  void NotifyToggleOn(UiToggle& toggle);

  std::vector<Ref<UiToggle>> toggles_;
};

}  // namespace engine
