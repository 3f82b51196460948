#include "engine/ui/ui_toggle.h"

#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_toggle_group.h"

namespace engine {

void UiToggle::Awake() {
  UiSelectable::Awake();
  UpdateGraphic();
}

void UiToggle::Start() {
  UpdateGraphic();
}

void UiToggle::OnEnable() {
  if (UiToggleGroup* g = group_.Get()) g->Register(*this);
}

void UiToggle::OnDisable() {
  UiSelectable::OnDisable();
  if (UiToggleGroup* g = group_.Get()) g->Unregister(*this);
}

UiToggleGroup* UiToggle::Group() const {
  return group_.Get();
}

void UiToggle::SetGroup(UiToggleGroup* group) {
  if (UiToggleGroup* old = group_.Get()) old->Unregister(*this);
  group_ = Ref<UiToggleGroup>(group);
  if (!group) return;
  if (IsActiveAndEnabled()) group->Register(*this);
  // Joining a group that already has one on must not leave two on.
  if (isOn_) group->NotifyToggleOn(*this);
}

void UiToggle::SetIsOn(bool on) {
  Set(on, true);
}

void UiToggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void UiToggle::Set(bool on, bool notify) {
  if (on == isOn_) {
    UpdateGraphic();  // the check mark may have been assigned since
    return;
  }
  UiToggleGroup* group = group_.Get();
  if (!on && group && !group->allowSwitchOff && IsActiveAndEnabled()) {
    // The group needs one on: only turning another on switches this one off.
    bool another = false;
    for (UiToggle* t : group->Toggles()) another = another || (t != this && t->isOn_);
    if (!another) return;
  }
  isOn_ = on;
  UpdateGraphic();
  if (on && group) group->NotifyToggleOn(*this);
  if (notify) valueChanged.Raise(isOn_);
}

void UiToggle::UpdateGraphic() {
  if (UiGraphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void UiToggle::OnPointerClick(const PointerEvent&) {
  if (!interactable || !IsActiveAndEnabled()) return;
  SetIsOn(!isOn_);
}

}  // namespace engine
