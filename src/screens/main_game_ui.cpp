/*
 * Drives the in-run HUD from the climber. Start registers a run summary section, subscribes to the
 * climber's events and builds the tweens once; after that Update polls speeds, heights, stamina
 * and fling recharge each frame, while health, flashes and pulses react to events. Popups and
 * flashes are paused sequences that the handlers restart, so BuildTweens has to run before they
 * can play. Powerup badges live as children of one holder object, which is the only record of
 * them.
 */
#include "screens/main_game_ui.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include <spdlog/spdlog.h>

#include "climber/player_character.h"
#include "climber/speedometer.h"
#include "core/main.h"
#include "core/pause_manager.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/diagnostics/run_summary.h"
#include "engine/input/input.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tweens.h"
#include "mountain/game_manager.h"
#include "mountain/powerup_timer.h"
#include "screens/hud_text.h"
#include "screens/powerup_hud_style.h"
#include "screens/powerup_timer_widget.h"
#include "ui/button_with_hold_event.h"
#include "ui/gradual_slider.h"
#include "ui/ui_manager.h"

namespace handhold {

namespace {

// Seconds to grow, and to hold at full size. Shrinking takes as long as growing, so the powerup
// popup lasts 0.2 + 0.5 + 0.2 = 0.9 s.
constexpr float kPowerupGrow = 0.2f, kPowerupHold = 0.5f;
constexpr float kDeathGrow = 0.2f, kDeathHold = 0.8f;
constexpr float kSummitGrow = 0.25f, kSummitHold = 0.8f;
constexpr float kPulseStep = 0.15f;
constexpr engine::Vec3 kPulseScale{1.1f, 1.2f, 0};
constexpr float kDebugDamage = 20;
constexpr float kNotReadyAlpha = 0.3f;
constexpr const char* kSummarySection = "hud";

// A text that is missing or hidden gives null, so the summary reports only what is on screen.
nlohmann::json TextOf(const engine::Ref<engine::UiText>& ref) {
  const engine::UiText* text = ref.Get();
  if (text == nullptr || !text->GetObject().ActiveInHierarchy()) return nullptr;
  return text->text;
}

// Without a Main the HUD behaves as in an infinite climb.
GameMode CurrentMode() {
  const Main* main = Main::instance.Get();
  return main != nullptr ? main->currentGameMode : GameMode::Infinite;
}

void SetText(const engine::Ref<engine::UiText>& ref, std::string value) {
  if (engine::UiText* text = ref.Get()) text->text = std::move(value);
}

void SetActive(const engine::Ref<engine::SceneObject>& ref, bool active) {
  if (engine::SceneObject* object = ref.Get()) object->SetActive(active);
}

}  // namespace

void MainGameUI::SetPlayerCharacter(PlayerCharacter* player) {
  playerCharacter = player;
  // The climber may be handed over before or after Start. Before it, Start does the subscribing;
  // after it, this call does.
  if (started) SubscribeToClimber();
}

void MainGameUI::Start() {
  started = true;
  // The summary may be asked for after the HUD is gone, so the callback goes through a Ref and
  // gives null then.
  GetEngine().System<engine::RunSummary>().SetSection(
      kSummarySection, [self = engine::Ref<MainGameUI>(this)]() -> nlohmann::json {
        const MainGameUI* hud = self.Get();
        return hud != nullptr ? hud->Describe() : nlohmann::json();
      });
  SetUpDebugPanel();
  SubscribeToClimber();
  if (PlayerCharacter* player = playerCharacter.Get()) {
    if (GradualSlider* bar = healthBar.Get()) bar->SetValue(player->GetHealthPercentage(), true);
  }
  // Shows the fling as full until the first Update reads the climber's real state.
  UpdateFlingRecharge(1);
  SetText(heightClimbedText, HudHeightText(currentDisplayedHeight));
  ShowModePanel();
  BuildTweens();
}

void MainGameUI::SetUpDebugPanel() {
  const Main* main = Main::instance.Get();
  const bool debug = main != nullptr && main->debugModeActive;
  SetActive(debugPanel, debug);
  // Outside debug mode the buttons are never wired, so the climber's debug movement flags cannot
  // be set from here.
  if (!debug) return;
  if (ButtonWithHoldEvent* up = debugUpButton.Get()) {
    // The flag stays set from the hold until the release event, which is what makes the movement
    // last as long as the button is held.
    up->m_OnButtonHeldDown.Subscribe(*this, [] { PlayerCharacter::debugMoveUp = true; });
    up->m_OnButtonReleasedAfterHeld.Subscribe(*this, [] { PlayerCharacter::debugMoveUp = false; });
  }
  if (ButtonWithHoldEvent* down = debugDownButton.Get()) {
    down->m_OnButtonHeldDown.Subscribe(*this, [] { PlayerCharacter::debugMoveDown = true; });
    down->m_OnButtonReleasedAfterHeld.Subscribe(*this,
                                                [] { PlayerCharacter::debugMoveDown = false; });
  }
}

void MainGameUI::SubscribeToClimber() {
  PlayerCharacter* player = playerCharacter.Get();
  // Both Start and SetPlayerCharacter come through here; the flag keeps the handlers from being
  // attached twice, which would run each of them twice per event.
  if (player == nullptr || subscribed) return;
  subscribed = true;
  player->healthChanged.Subscribe(this, &MainGameUI::UpdateHealthBar);
  player->FlingHasRecharged.Subscribe(this, &MainGameUI::FlingReady);
  player->FlingNotReady.Subscribe(this, &MainGameUI::FlingNotReady);
  player->RanOutOfStamina.Subscribe(this, &MainGameUI::ShowOutOfStamina);
}

void MainGameUI::ShowModePanel() {
  const GameMode mode = CurrentMode();
  SetActive(TopUiInfinite, mode == GameMode::Infinite);
  SetActive(TopUiFixedHeight, mode == GameMode::FixedHeight);
  SetActive(TopUiTutorial, mode == GameMode::Tutorial);
}

// Builds a grow, hold and shrink sequence and leaves it paused with the popup inactive. The caller
// keeps the result, activates the popup and restarts the sequence for each showing.
std::shared_ptr<engine::Sequence> MainGameUI::PopupSequence(engine::LayoutRect& popup, float grow,
                                                            float hold) {
  auto& tweens = engine::TweenSystem::Of(GetEngine());
  auto sequence = tweens.CreateSequence(*this);
  engine::Transform& t = popup.GetTransform();
  auto in = engine::TweenLocalScale(t, engine::Vec3{1, 1, 1}, grow);
  in->From(engine::Vec3{0, 0, 1});
  sequence->Append(in);
  sequence->AppendInterval(hold);
  sequence->Append(engine::TweenLocalScale(t, engine::Vec3{0, 0, 1}, grow));
  // Unscaled time lets the popup play while game time is slowed or stopped; without auto-kill the
  // finished sequence can be restarted.
  sequence->SetUnscaled().SetAutoKill(false);
  sequence->Pause();
  popup.GetObject().SetActive(false);
  return sequence;
}

std::shared_ptr<engine::Sequence> MainGameUI::FlashSequence(engine::UiImage& image,
                                                            engine::Color from, engine::Color to) {
  auto sequence = engine::TweenSystem::Of(GetEngine()).CreateSequence(*this);
  auto red = engine::TweenColor(image, to, kPulseStep);
  red->From(from);
  sequence->Append(red);
  sequence->Append(engine::TweenColor(image, from, kPulseStep));
  sequence->SetUnscaled().SetAutoKill(false);
  sequence->Pause();
  // Puts the image at its resting colour, since the sequence is only prepared here and may not
  // play for a long time.
  image.color = from;
  return sequence;
}

void MainGameUI::BuildTweens() {
  if (engine::LayoutRect* popup = powerupPopup.Get()) {
    powerupPopupSequence = PopupSequence(*popup, kPowerupGrow, kPowerupHold);
    // Only the powerup popup is deactivated when its sequence ends; the death and summit popups
    // get no such callback and end shrunk to zero scale.
    powerupPopupSequence->OnComplete([self = engine::Ref<MainGameUI>(this)] {
      if (MainGameUI* hud = self.Get()) hud->PowerupPopupOver();
    });
  }
  if (engine::LayoutRect* popup = deathPopup.Get()) {
    deathPopupSequence = PopupSequence(*popup, kDeathGrow, kDeathHold);
  }
  if (engine::LayoutRect* popup = mountainClimbedPopup.Get()) {
    mountainClimbedPopupSequence = PopupSequence(*popup, kSummitGrow, kSummitHold);
  }
  if (engine::LayoutRect* label = flingReadyText.Get()) {
    engine::Transform& t = label->GetTransform();
    // The label's resting scale is set first, because it stays visible between pulses, unlike the
    // popups that are hidden until needed.
    t.SetLocalScale({1, 1, 1});
    flingReadySeqeunce = engine::TweenSystem::Of(GetEngine()).CreateSequence(*this);
    auto grow = engine::TweenLocalScale(t, kPulseScale, kPulseStep);
    grow->From(engine::Vec3{1, 1, 1});
    flingReadySeqeunce->Append(grow);
    flingReadySeqeunce->Append(engine::TweenLocalScale(t, engine::Vec3{1, 1, 1}, kPulseStep));
    flingReadySeqeunce->SetUnscaled().SetAutoKill(false);
    flingReadySeqeunce->Pause();
  }
  if (engine::UiImage* image = flingCooldownBar.Get()) {
    flingNotReadySeqeunce = FlashSequence(*image, flingBarColour, flingBarRedColour);
  }
  // Shares the red of the fling bar as its warning colour but returns to the stamina bar's own
  // colour.
  if (engine::UiImage* image = staminaBarImage.Get()) {
    staminaRunOutSequence = FlashSequence(*image, staminaBarColour, flingBarRedColour);
  }
}

void MainGameUI::Update() {
  // Runs before the climber check, so the debug keys work without a climber as well.
  HandleDebugKeys();
  PlayerCharacter* player = playerCharacter.Get();
  if (player == nullptr) return;
  UpdateSpeeds();
  // A ready fling always reads full, also at the start of a run and after a retry.
  UpdateFlingRecharge(player->flingReady ? 1.0f : player->GetFlingCooldownValue());
  // The ready label reads dim while the fling recharges.
  if (engine::LayoutRect* label = flingReadyText.Get()) {
    // Only alpha changes, so the label keeps its authored colour.
    if (auto* text = label->GetObject().GetComponent<engine::UiText>()) {
      text->color.a = player->flingReady ? 1.0f : kNotReadyAlpha;
    }
  }
  const GameMode mode = CurrentMode();
  // Remaining height and time are refreshed in the timed mode only; the climbed height further
  // down is updated in every mode.
  if (mode == GameMode::FixedHeight) {
    SetHeightRemainingText();
    SetTimeClimbedText();
  }
  UpdateStaminaBar();
  SetHeightClimbedText();
}

void MainGameUI::HandleDebugKeys() {
  const Main* main = Main::instance.Get();
  if (main == nullptr || !main->debugModeActive) return;
  const engine::Input& input = GetEngine().System<engine::Input>();
  if (input.GetKeyDown(engine::Key::P)) {
    // The debug keys only play the end-of-run popup through GameOver; nothing here ends the run
    // itself.
    spdlog::info("DEATH?");
    GameOver(false);
  }
  if (input.GetKeyDown(engine::Key::L)) {
    spdlog::info("MOUNT CLIMBD?");
    GameOver(true);
  }
}

void MainGameUI::UpdateSpeeds() {
  const PlayerCharacter* player = playerCharacter.Get();
  const Speedometer* speed = player != nullptr ? player->speedometer.Get() : nullptr;
  if (speed == nullptr) return;
  SetText(frameSpeed, HudSpeedText(speed->GetSpeed(SpeedometerReadout::Frame, true)));
  SetText(halfSecSpeed, HudSpeedText(speed->GetSpeed(SpeedometerReadout::HalfSecond, true)));
  SetText(secondSpeed, HudSpeedText(speed->GetSpeed(SpeedometerReadout::Second, true)));
  SetText(twoSecSpeed, HudSpeedText(speed->GetSpeed(SpeedometerReadout::TwoSecond, true)));
}

void MainGameUI::SetHeightClimbedText() {
  const PlayerCharacter* player = playerCharacter.Get();
  if (player == nullptr) return;
  // Kept in a field as well as in the label, as Start writes the label from it before the first
  // Update.
  currentDisplayedHeight = player->GetHeightClimbed();
  SetText(heightClimbedText, HudHeightText(currentDisplayedHeight));
}

void MainGameUI::SetHeightRemainingText() {
  const PlayerCharacter* player = playerCharacter.Get();
  if (player == nullptr) return;
  SetText(heightRemainingText, HudRemainingText(player->GetHeightRemaining()));
}

void MainGameUI::SetTimeClimbedText() {
  const PlayerCharacter* player = playerCharacter.Get();
  if (player == nullptr) return;
  SetText(timeClimbedText, HudTimeText(player->climbedDuration));
}

void MainGameUI::UpdateStaminaBar() {
  const PlayerCharacter* player = playerCharacter.Get();
  GradualSlider* bar = staminaBar.Get();
  if (player == nullptr || bar == nullptr) return;
  bar->SetValue(player->GetStaminaPercentage(), true);
}

void MainGameUI::UpdateHealthBar(float percentage) {
  if (GradualSlider* bar = healthBar.Get()) bar->SetValue(percentage, false);
}

void MainGameUI::UpdateFlingRecharge(float percentage) {
  if (engine::UiSlider* bar = flingRechargeBar.Get()) bar->SetValue(percentage);
}

void MainGameUI::FlingNotReady() {
  // Restart begins the flash from its first colour again, so repeated failed attempts each give a
  // full flash.
  if (flingNotReadySeqeunce) flingNotReadySeqeunce->Restart();
}

void MainGameUI::FlingReady() {
  // The recharge can finish in the middle of a red flash. Pausing alone would leave the bar in a
  // half-red colour, so its normal colour is put back by hand.
  if (flingNotReadySeqeunce && flingNotReadySeqeunce->IsPlaying()) {
    flingNotReadySeqeunce->Pause();
    if (engine::UiImage* image = flingCooldownBar.Get()) image->color = flingBarColour;
  }
  UpdateFlingRecharge(1);
  if (flingReadySeqeunce) flingReadySeqeunce->Restart();
}

void MainGameUI::ShowOutOfStamina() {
  if (staminaRunOutSequence) staminaRunOutSequence->Restart();
}

// One popup serves all powerups: a second pickup during the showing replaces text and colour and
// starts the animation over, so the two never overlap.
void MainGameUI::ShowPowerupPopup(PowerupType pType) {
  const PowerupHudStyle style = PowerupHudStyleOf(pType);
  SetText(powerupPopupText, std::string(style.popupText));
  if (engine::UiImage* image = powerupPopupImage.Get()) image->color = HudColour(style.popupColour);
  // The object has to be active before the restart, since BuildTweens and PowerupPopupOver leave
  // it inactive.
  if (engine::LayoutRect* popup = powerupPopup.Get()) popup->GetObject().SetActive(true);
  if (powerupPopupSequence) powerupPopupSequence->Restart();
}

void MainGameUI::PowerupPopupOver() {
  if (engine::LayoutRect* popup = powerupPopup.Get()) popup->GetObject().SetActive(false);
}

void MainGameUI::ShowPowerupTimer(PowerupTimer& timer) {
  engine::SceneObject* holder = powerupWidgetHolder.Get();
  // Both the badge template and its holder are needed; if either is missing the call logs an error
  // and the run goes on without a badge.
  if (holder == nullptr || !powerupTimerWidget.Valid()) {
    spdlog::error(
        "MainGameUI lacks its powerup badge or the holder for it; the badge is not shown");
    return;
  }
  // Each call adds a new badge under the holder, and NewRun, BadgeCount and Describe find the
  // badges again by walking its children.
  engine::SceneObject* badge = GetEngine().Instantiate(powerupTimerWidget, holder);
  PowerupTimerWidget* widget =
      badge != nullptr ? badge->GetComponent<PowerupTimerWidget>() : nullptr;
  if (widget != nullptr) widget->Initialise(timer);
}

void MainGameUI::OnDestroy() {
  // The section exists only if Start ran, so a HUD destroyed before that has nothing to remove.
  if (started) GetEngine().System<engine::RunSummary>().RemoveSection(kSummarySection);
}

// Collects what the HUD shows for the run summary. A bar that is not wired reports -1, which no
// fill level between 0 and 1 can be mistaken for, and hidden texts report null through TextOf.
nlohmann::json MainGameUI::Describe() const {
  // Rounds to three decimals, so 0.66667 is reported as 0.667.
  auto bar = [](float value) { return std::round(value * 1000) / 1000; };
  nlohmann::json out;
  out["health"] = healthBar && healthBar->slider ? bar(healthBar->slider->Value()) : -1.0f;
  out["stamina"] = staminaBar && staminaBar->slider ? bar(staminaBar->slider->Value()) : -1.0f;
  out["fling"] = flingRechargeBar ? bar(flingRechargeBar->Value()) : -1.0f;
  out["heightClimbed"] = TextOf(heightClimbedText);
  out["heightRemaining"] = TextOf(heightRemainingText);
  out["timeClimbed"] = TextOf(timeClimbedText);
  out["speeds"] = {TextOf(frameSpeed), TextOf(halfSecSpeed), TextOf(secondSpeed),
                   TextOf(twoSecSpeed)};
  nlohmann::json badges = nlohmann::json::array();
  if (const engine::SceneObject* holder = powerupWidgetHolder.Get()) {
    for (const auto& child : holder->Children()) {
      const auto* badge = child->GetComponent<PowerupTimerWidget>();
      // A badge already marked for destruction can still be among the children, so it is filtered
      // out here and in BadgeCount.
      if (badge != nullptr && child->ActiveSelf() && !child->IsDestroyRequested()) {
        badges.push_back(PowerupTypeName(badge->Type()));
      }
    }
  }
  out["badges"] = badges;
  const engine::LayoutRect* popup = powerupPopup.Get();
  // The popup object is checked first: its text keeps the last message after the popup closes.
  out["powerupPopup"] = popup != nullptr && popup->GetObject().ActiveSelf()
                            ? TextOf(powerupPopupText)
                            : nlohmann::json(nullptr);
  return out;
}

int MainGameUI::BadgeCount() const {
  const engine::SceneObject* holder = powerupWidgetHolder.Get();
  if (holder == nullptr) return 0;
  int count = 0;
  for (const auto& child : holder->Children()) {
    // Counts each live child of the holder whether or not it carries a PowerupTimerWidget, while
    // Describe lists only those that do.
    if (child->ActiveSelf() && !child->IsDestroyRequested()) ++count;
  }
  return count;
}

void MainGameUI::NewRun() {
  // A powerup still running carries into the new run with its badge; a badge whose powerup has
  // ended (still shrinking, or frozen by the pause at the end of the run) goes now.
  engine::SceneObject* holder = powerupWidgetHolder.Get();
  if (holder == nullptr) return;
  for (const auto& child : holder->Children()) {
    const auto* badge = child->GetComponent<PowerupTimerWidget>();
    // A child without the widget component is removed as well, so the holder is left with running
    // badges only.
    if (badge == nullptr || !badge->timerActive) GetEngine().Destroy(*child);
  }
}

// Plays the matching popup for the end of a run. Popup and sequence are picked by the same flag,
// so the object activated is the one the sequence scales.
void MainGameUI::GameOver(bool mountainClimbed) {
  engine::LayoutRect* popup = mountainClimbed ? mountainClimbedPopup.Get() : deathPopup.Get();
  const auto& sequence = mountainClimbed ? mountainClimbedPopupSequence : deathPopupSequence;
  if (popup != nullptr) popup->GetObject().SetActive(true);
  if (sequence) sequence->Restart();
}

void MainGameUI::PauseButtonPresed() {
  const PlayerCharacter* player = playerCharacter.Get();
  const GameManager* gm = player != nullptr ? GameManager::Of(*player) : nullptr;
  // Pausing needs a run in progress: without a climber, its game manager or an active game the
  // press is ignored.
  if (gm == nullptr || !gm->gameActive) return;
  PauseManager* pause = Main::pauseManager.Get();
  UiManager* ui = UiManager::instance.Get();
  if (pause == nullptr || ui == nullptr) {
    spdlog::error("MainGameUI: no PauseManager or UiManager; the pause button does nothing");
    return;
  }
  // A second press while the menu is up or on its way would pause twice and leave the game
  // paused after one resume, so only an idle, unpaused game takes the press.
  if (pause->pauseCount > 0 || pause->criticalPauseCount > 0 || !ui->UiInIdleState()) return;
  ui->ShowUI(UiWidgetType::IngamePauseMenu, false, true, false);
  // ShowUI may not bring the menu up, so the list of showing widgets is checked before pausing.
  // Pausing regardless would stop the game with no resume button on screen.
  const auto showing = ui->ShowingWidgets();
  if (std::find(showing.begin(), showing.end(), UiWidgetType::IngamePauseMenu) == showing.end()) {
    return;
  }
  // Paired with UnpauseGame(false) in the pause menu's resume button; the darkener shown next is
  // hidden there too.
  pause->PauseGame(false);
  ui->ShowPauseDarkener();
}

void MainGameUI::DebugHurt() {
  if (PlayerCharacter* player = playerCharacter.Get()) player->DoDamage(kDebugDamage);
}

void MainGameUI::DebugHeal() {
  // Healing is damage with the sign turned: -20 goes through the same DoDamage call as the hurt
  // button.
  if (PlayerCharacter* player = playerCharacter.Get()) player->DoDamage(-kDebugDamage);
}

}  // namespace handhold
