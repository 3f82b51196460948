// TitleScreenUI: the title menu's own behaviour, beside its UiWidget. The mode buttons lead to the
// mode screens (or to the name chooser while a logged-in player has no name yet) or straight into
// the tutorial; on the first launch it opens the welcome pop-up over itself. The debug switch and
// the developer panel (with the four advert test buttons) are on screen only in a game started
// with --dev.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template_registry.h"
#include "ui/ui_widget_type.h"

namespace engine {
class SceneObject;
}

namespace handhold {

class ToggleSwitch;
class UiWidget;

class TitleScreenUI : public engine::Component {
 public:
  static constexpr const char* kWelcomeTemplate = "WelcomeUI";

  engine::Ref<ToggleSwitch> debugToggle;
  engine::TemplateHandle welcomeUiPrefab{};
  engine::Ref<UiWidget> uiWidget;
  // What only a --dev game shows: the debug switch and the developer buttons.
  engine::Ref<engine::SceneObject> developerPanel;

  void PlayInfinite();
  void PlayFixedHeight();
  void PlayTutorial();
  void DebugToggled(bool isOn);
  // The developer panel's advert test buttons: the advertising client's ShowInterstitial,
  // ShowVideo, ShowDebugInfo and InitTest.
  void TestInterstitialAd();
  void TestVideoAd();
  void DiagnoseProblem();
  void InitAds();

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Logged in without a display name: the chooser comes before any mode.
  static bool NeedsName();
  static bool BackendBusy();
  void GoToMenu(UiWidgetType type);
};

}  // namespace handhold
