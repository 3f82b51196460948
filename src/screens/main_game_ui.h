// MainGameUI: the heads-up display of a run. It reads the climber every frame (health, stamina and
// fling bars; height, remaining height and time; four speed readouts), answers three of the
// climber's events (health changes, fling ready and not ready) and its out-of-stamina cue, and is
// told by the run controller about powerups (a pop-up and a countdown badge each) and the end of
// the run (a pop-up). It carries the pause button and, in debug mode, a debug panel. A scene
// component for the life of the game scene, never shown or hidden by the widget manager; a retry
// reuses it. Its pop-ups and flashes run on real time, so they finish while the game is paused.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/render/color.h"
#include "mountain/run_hud.h"

namespace engine {
class LayoutRect;
class Sequence;
class UiImage;
class UiSlider;
class UiText;
}  // namespace engine

namespace handhold {

class ButtonWithHoldEvent;
class GradualSlider;
class PlayerCharacter;

class MainGameUI : public engine::Component, public IRunHud {
 public:
  engine::Ref<GradualSlider> healthBar;
  engine::Ref<GradualSlider> staminaBar;
  engine::Ref<engine::UiSlider> flingRechargeBar;
  engine::Ref<engine::LayoutRect> flingReadyText;
  engine::Ref<engine::UiImage> flingCooldownBar;
  engine::Ref<engine::UiImage> staminaBarImage;
  engine::Ref<engine::SceneObject> TopUiInfinite;
  engine::Ref<engine::SceneObject> TopUiFixedHeight;
  engine::Ref<engine::SceneObject> TopUiTutorial;
  engine::Ref<engine::UiText> heightRemainingText;
  engine::Ref<engine::UiText> timeClimbedText;
  engine::Ref<engine::UiText> heightClimbedText;
  engine::Ref<engine::UiText> frameSpeed;
  engine::Ref<engine::UiText> halfSecSpeed;
  engine::Ref<engine::UiText> secondSpeed;
  engine::Ref<engine::UiText> twoSecSpeed;
  engine::TemplateHandle powerupTimerWidget;
  engine::Ref<engine::SceneObject> powerupWidgetHolder;
  engine::Ref<PlayerCharacter> playerCharacter;
  float currentDisplayedHeight = 0;
  engine::Ref<engine::LayoutRect> powerupPopup;
  engine::Ref<engine::UiText> powerupPopupText;
  engine::Ref<engine::UiImage> powerupPopupImage;
  engine::Ref<engine::LayoutRect> deathPopup;
  engine::Ref<engine::LayoutRect> mountainClimbedPopup;
  std::shared_ptr<engine::Sequence> deathPopupSequence;
  std::shared_ptr<engine::Sequence> mountainClimbedPopupSequence;
  std::shared_ptr<engine::Sequence> powerupPopupSequence;
  std::shared_ptr<engine::Sequence> flingReadySeqeunce;
  std::shared_ptr<engine::Sequence> flingNotReadySeqeunce;
  std::shared_ptr<engine::Sequence> staminaRunOutSequence;
  engine::Color flingBarColour{0.3411765f, 0.4588235f, 0.5647059f, 1};
  engine::Color flingBarRedColour{0.6901961f, 0.2156863f, 0.2235294f, 1};
  engine::Color staminaBarColour{0.474f, 0.3788193f, 0.1503856f, 1};
  engine::Ref<engine::SceneObject> debugPanel;
  engine::Ref<ButtonWithHoldEvent> debugUpButton;
  engine::Ref<ButtonWithHoldEvent> debugDownButton;

  // ---- IRunHud
  void SetPlayerCharacter(PlayerCharacter* player) override;
  void NewRun() override;
  void GameOver(bool mountainClimbed) override;
  void ShowPowerupPopup(PowerupType pType) override;
  void ShowPowerupTimer(PowerupTimer& timer) override;

  void ShowOutOfStamina();
  void UpdateHealthBar(float percentage);
  void FlingReady();
  void FlingNotReady();
  void UpdateFlingRecharge(float percentage);
  void SetHeightClimbedText();
  void SetHeightRemainingText();
  void SetTimeClimbedText();
  void UpdateStaminaBar();
  void UpdateSpeeds();
  void PowerupPopupOver();

  // Bound to the pause and debug buttons.
  void PauseButtonPresed();
  void DebugHurt();
  void DebugHeal();

  // The badges showing now.
  int BadgeCount() const;
  // The run summary's "hud" section: bars, readouts, badges and the powerup pop-up shown.
  nlohmann::json Describe() const;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetUpDebugPanel();
  void SubscribeToClimber();
  void ShowModePanel();
  void BuildTweens();
  std::shared_ptr<engine::Sequence> PopupSequence(engine::LayoutRect& popup, float grow,
                                                  float hold);
  std::shared_ptr<engine::Sequence> FlashSequence(engine::UiImage& image, engine::Color from,
                                                  engine::Color to);
  void HandleDebugKeys();

  bool started = false;
  bool subscribed = false;
};

}  // namespace handhold
