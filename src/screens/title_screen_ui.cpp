/*
 * Drives the title menu: Start opens the welcome pop-up when it is due and sets up the developer
 * controls, and the button handlers choose a mode and move on. The mode handlers share a pattern:
 * refuse while the backend is busy, record the mode in Main, set the seed offset, then navigate.
 * The advert test handlers each check DeveloperAids before reaching the advertising client.
 */
#include "screens/title_screen_ui.h"

#include <spdlog/spdlog.h>

#include "core/advertising_client.h"
#include "core/developer_aids.h"
#include "core/main.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "online/client/playfab_manager.h"
#include "screens/welcome_ui.h"
#include "ui/toggle_switch.h"
#include "ui/ui_manager.h"
#include "ui/ui_widget.h"

namespace handhold {

void TitleScreenUI::Awake() {
  // GoToMenu goes through this widget and does nothing if none was found here.
  uiWidget = GetObject().GetComponent<UiWidget>();
}

void TitleScreenUI::Start() {
  Main* main = Main::instance.Get();
  // Without Main there is no saved flag to read, so the pop-up is left out.
  if (main != nullptr && !main->getPlayerData().introMessageShown) {
    if (UiManager* manager = UiManager::instance.Get()) {
      // Stays null if ShowUI hands back no object, and Init is then skipped. Init is what saves
      // introMessageShown, so in that case the pop-up is still due at the next start.
      engine::SceneObject* created = nullptr;
      manager->ShowUI(welcomeUiPrefab, created, false, false, true);
      if (created != nullptr) {
        if (WelcomeUI* welcome = created->GetComponent<WelcomeUI>()) welcome->Init();
      }
    }
  }
  const bool dev = GetEngine().System<DeveloperAids>().Enabled();
  if (engine::SceneObject* panel = developerPanel.Get()) panel->SetActive(dev);
  if (ToggleSwitch* toggle = debugToggle.Get()) {
    toggle->Toggled.Subscribe(*this, [this](bool isOn) { DebugToggled(isOn); });
    // The switch takes its position from Main's flag, or off when there is no Main.
    toggle->SetInitialState(main != nullptr && main->debugModeActive);
  }
}

// The panel holding these buttons is only shown with --dev; the checks keep a script from pressing
// them in a player's game all the same.
void TitleScreenUI::TestInterstitialAd() {
  if (!GetEngine().System<DeveloperAids>().Enabled()) return;
  if (AdvertisingClient* ads = Main::mobileManager.Get()) ads->ShowInterstitial();
}

void TitleScreenUI::TestVideoAd() {
  if (!GetEngine().System<DeveloperAids>().Enabled()) return;
  if (AdvertisingClient* ads = Main::mobileManager.Get()) ads->ShowVideo();
}

void TitleScreenUI::DiagnoseProblem() {
  if (!GetEngine().System<DeveloperAids>().Enabled()) return;
  if (AdvertisingClient* ads = Main::mobileManager.Get()) ads->ShowDebugInfo();
}

void TitleScreenUI::InitAds() {
  if (!GetEngine().System<DeveloperAids>().Enabled()) return;
  if (AdvertisingClient* ads = Main::mobileManager.Get()) ads->InitTest();
}

bool TitleScreenUI::BackendBusy() {
  PlayfabManager* backend = PlayfabManager::instance.Get();
  // No backend counts as not busy, so the mode buttons still work without one.
  return backend != nullptr && backend->isProcessing();
}

bool TitleScreenUI::NeedsName() {
  PlayfabManager* backend = PlayfabManager::instance.Get();
  return backend != nullptr && backend->isLoggedIn && !backend->yourPlayfabDisplayName;
}

void TitleScreenUI::GoToMenu(UiWidgetType type) {
  if (UiWidget* widget = uiWidget.Get()) widget->GoToMenu(type);
}

void TitleScreenUI::PlayInfinite() {
  if (BackendBusy()) return;
  // Comes before the mode and seed are set, so being sent to the name chooser leaves both as they
  // were and the player has to choose a mode again.
  if (NeedsName()) {
    GoToMenu(UiWidgetType::PlayfabNameChooser);
    return;
  }
  if (Main* main = Main::instance.Get()) main->currentGameMode = GameMode::Infinite;
  Main::SetRandomiserSeedOffset("Infinite");
  GoToMenu(UiWidgetType::ModeSelectInfinite);
}

// Takes the same steps as PlayInfinite, with its own mode, seed name and mode screen.
void TitleScreenUI::PlayFixedHeight() {
  if (BackendBusy()) return;
  if (NeedsName()) {
    GoToMenu(UiWidgetType::PlayfabNameChooser);
    return;
  }
  if (Main* main = Main::instance.Get()) main->currentGameMode = GameMode::FixedHeight;
  Main::SetRandomiserSeedOffset("FixedHeight");
  GoToMenu(UiWidgetType::ModeSelectTimed);
}

// Skips the name check and the mode screen, so a logged-in player without a name can still play
// the tutorial. Mode and seed offset are set before EnterScene so that they are in place when the
// game scene starts.
void TitleScreenUI::PlayTutorial() {
  if (BackendBusy()) return;
  Main* main = Main::instance.Get();
  if (main == nullptr) return;
  main->currentGameMode = GameMode::Tutorial;
  Main::SetRandomiserSeedOffset("Tutorial");
  main->EnterScene(Main::kGameScene);
}

void TitleScreenUI::DebugToggled(bool isOn) {
  Main* main = Main::instance.Get();
  if (main == nullptr) return;
  // Debug mode is a developer aid: a switch flipped in a normal game changes nothing.
  main->debugModeActive = isOn && GetEngine().System<DeveloperAids>().Enabled();
  spdlog::info("Debug mode {}", main->debugModeActive ? "on" : "off");
}

}  // namespace handhold
