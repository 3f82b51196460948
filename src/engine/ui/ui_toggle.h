// UiToggle: an on/off control flipped by a click. Its `graphic` (a check mark) is shown while it
// is on. In a UiToggleGroup, turning one toggle on turns the others off, and unless the group
// allows it, clicking the toggle that is on leaves it on. valueChanged is raised on every change.
#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_selectable.h"

namespace engine {

class UiGraphic;
class UiToggleGroup;

class UiToggle : public UiSelectable {
 public:
  Ref<UiGraphic> graphic;
  Event<bool> valueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  UiToggleGroup* Group() const;
  void SetGroup(UiToggleGroup* group);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiToggleGroup;
  void Set(bool on, bool notify);
  void UpdateGraphic();

  bool isOn_ = false;
  Ref<UiToggleGroup> group_;
};

}  // namespace engine
