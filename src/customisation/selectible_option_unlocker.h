// SelectibleOptionUnlocker: sits on a locked option (or on its lock cover) and buys the item with
// coins. With a not-enough-money panel authored, a first tap asks for confirmation and a tap on the
// prompt within confirmDuration pays; without one the first tap pays. A tap without enough coins
// flashes the price red and plays the failure sound. A purchase happens once, only while the item
// is still locked and affordable, whatever taps arrive.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/color.h"

namespace engine {
class SceneObject;
class Sequence;
class UiText;
}  // namespace engine

namespace handhold {

class ButtonSoundEffect;
class SelectibleOption;

class SelectibleOptionUnlocker : public engine::Component {
 public:
  static constexpr const char* kConfirmText = "TAP TO CONFIRM";

  engine::Ref<SelectibleOption> correspondingOption;
  int unlockCost = 0;
  engine::Ref<engine::SceneObject> confirmationPrompt;
  engine::Ref<engine::SceneObject> notEnoughMoneyPanel;
  engine::Ref<engine::UiText> costText;
  engine::Ref<ButtonSoundEffect> soundEffect;
  bool waitingToConfirm = false;
  bool showingRejection = false;
  float confirmDuration = 1;
  std::shared_ptr<engine::Sequence> CostTextFlash;
  engine::Color textDefaultColor = engine::Color::White();
  engine::Color textFlashColor{1, 0, 0, 1};

  // A tap on the locked option.
  void AttemptToPurchase();
  // A tap on the confirmation prompt.
  void ConfirmPurchase();
  void UpdateCost(int newCost);
  bool CanAfford() const;
  void MakePurchase();
  engine::Routine HideOverlay();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void ShowPrice();
  void BackToIdle();
  void StartHideOverlay();

  engine::RoutineId hideOverlay_ = 0;
};

}  // namespace handhold
