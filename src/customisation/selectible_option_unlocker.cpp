/*
 * Runs the purchase of a locked item. AttemptToPurchase either asks for confirmation or shows a
 * rejection, each with its own flag, and starts a timer that goes back to the idle state after
 * confirmDuration real seconds. ConfirmPurchase checks the lock and the balance again, then pays
 * and unlocks the option. Disabling the component stops the timer and resets both states at once.
 */
#include "customisation/selectible_option_unlocker.h"

#include <string>

#include <spdlog/spdlog.h>

#include "audio/button_sound_effect.h"
#include "customisation/currency_and_unlocks.h"
#include "customisation/selectible_option.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"

namespace handhold {

namespace {
// Length of each half of the flash: 0.25 to the flash colour and 0.25 back, 0.5 in all.
constexpr float kFlashHalf = 0.25f;
}

void SelectibleOptionUnlocker::Awake() {
  engine::UiText* text = costText.Get();
  if (text == nullptr) return;
  ShowPrice();
  auto toFlash = engine::TweenColor(*text, textFlashColor, kFlashHalf);
  // Both tweens get a fixed start colour, so a flash does not depend on the tint the label has at
  // that moment.
  toFlash->From(textDefaultColor);
  auto back = engine::TweenColor(*text, textDefaultColor, kFlashHalf);
  back->From(textFlashColor);
  CostTextFlash = engine::TweenSystem::Of(GetEngine()).CreateSequence(*this);
  CostTextFlash->Append(toFlash);
  CostTextFlash->Append(back);
  // Unscaled, so the flash runs on real time like the wait in HideOverlay.
  CostTextFlash->SetUnscaled(true);
  // Kept after it finishes because AttemptToPurchase restarts the same sequence for later
  // rejections; paused so that nothing flashes on waking.
  CostTextFlash->SetAutoKill(false);
  CostTextFlash->Pause();
}

void SelectibleOptionUnlocker::UpdateCost(int newCost) {
  unlockCost = newCost;
  ShowPrice();
}

void SelectibleOptionUnlocker::ShowPrice() {
  if (engine::UiText* text = costText.Get()) text->SetText(std::to_string(unlockCost));
}

bool SelectibleOptionUnlocker::CanAfford() const {
  return CurrencyAndUnlocks::CanAfford(unlockCost);
}

void SelectibleOptionUnlocker::StartHideOverlay() {
  // An earlier timer is dropped so it cannot cut the new display short. With a duration of 1, taps
  // at 0 and 0.8 hide the prompt at 1.8, not at 1.
  StopRoutine(hideOverlay_);
  hideOverlay_ = StartRoutine(HideOverlay());
}

void SelectibleOptionUnlocker::AttemptToPurchase() {
  if (CanAfford()) {
    // It is the not-enough-money panel, not the prompt, that decides whether a confirmation is
    // asked for.
    if (!notEnoughMoneyPanel) {
      ConfirmPurchase();
      return;
    }
    waitingToConfirm = true;
    if (engine::SceneObject* prompt = confirmationPrompt.Get()) prompt->SetActive(true);
    if (engine::UiText* text = costText.Get()) text->SetText(kConfirmText);
    StartHideOverlay();
    return;
  }
  // Further taps during a rejection are ignored, so they neither repeat the sound nor extend the
  // timer.
  if (showingRejection) return;
  if (CostTextFlash) CostTextFlash->Restart();
  if (ButtonSoundEffect* sound = soundEffect.Get()) sound->PlayFail();
  if (engine::SceneObject* panel = notEnoughMoneyPanel.Get()) panel->SetActive(true);
  showingRejection = true;
  StartHideOverlay();
}

engine::Routine SelectibleOptionUnlocker::HideOverlay() {
  co_await engine::WaitRealSeconds{confirmDuration};
  BackToIdle();
}

void SelectibleOptionUnlocker::BackToIdle() {
  // Each flag guards its own clean-up, so a call in the idle state changes nothing. The price is
  // written again because the label may hold kConfirmText.
  if (waitingToConfirm) {
    waitingToConfirm = false;
    ShowPrice();
    if (engine::SceneObject* prompt = confirmationPrompt.Get()) prompt->SetActive(false);
  }
  if (showingRejection) {
    showingRejection = false;
    ShowPrice();
    if (engine::SceneObject* panel = notEnoughMoneyPanel.Get()) panel->SetActive(false);
  }
}

void SelectibleOptionUnlocker::ConfirmPurchase() {
  // With the timer stopped, BackToIdle will not run for this prompt, so the prompt, the flag and
  // the price are reset here before any early return.
  StopRoutine(hideOverlay_);
  if (engine::SceneObject* prompt = confirmationPrompt.Get(); prompt && prompt->ActiveSelf()) {
    prompt->SetActive(false);
  }
  waitingToConfirm = false;
  ShowPrice();
  SelectibleOption* option = correspondingOption.Get();
  // A second confirming tap, or one after the coins were spent elsewhere, must not pay again.
  if (option == nullptr || option->unlocked) {
    spdlog::info("SelectibleOptionUnlocker on {}: nothing to buy; the item is not locked",
                 GetObject().Name());
    return;
  }
  if (!CanAfford()) {
    spdlog::info("SelectibleOptionUnlocker on {}: the {} coins are no longer there",
                 GetObject().Name(), unlockCost);
    return;
  }
  MakePurchase();
  // Sets option->unlocked, which the test above reads, so a further tap buys nothing.
  option->Unlock();
  if (ButtonSoundEffect* sound = soundEffect.Get()) sound->PlayPurchase();
}

void SelectibleOptionUnlocker::MakePurchase() {
  // Not saved here: for an item id above 0, UnlockItem saves next, and that one save holds both
  // the lower balance and the unlock. A cost of 50 takes a balance of 120 to 70.
  CurrencyAndUnlocks::AddCurrency(-unlockCost, false);
  if (const SelectibleOption* option = correspondingOption.Get()) {
    CurrencyAndUnlocks::UnlockItem(option->itemID, option->itemCategory, true);
  }
}

void SelectibleOptionUnlocker::OnDisable() {
  // The timer will not finish the display now, so it is reset by hand and the option comes back
  // showing its price.
  StopRoutine(hideOverlay_);
  BackToIdle();
}

}  // namespace handhold
