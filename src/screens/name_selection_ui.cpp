/*
 * Fills four name buttons, tracks the chosen one and carries the pick through the backend into the
 * save. The labels themselves hold the offers: SetName sends the text of the selected label, and
 * the answer comes back through NameSetSuccess or NameRefused, which both clear waitingForAnswer.
 * initialSetting tells whether button 0 holds a generated name, which may be redrawn, or the
 * player's own, which stays.
 */
#include "screens/name_selection_ui.h"

#include <spdlog/spdlog.h>

#include "backend/protocol/error_code.h"
#include "core/backend_error.h"
#include "core/main.h"
#include "engine/core/scene_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "online/client/playfab_manager.h"
#include "ui/ui_manager.h"

namespace handhold {

namespace {
// The chosen name stands out in full colour with an accent label; the others are dimmed.
constexpr engine::Color kChosenButton = engine::Color::FromHex(0xFFFFFF);
constexpr engine::Color kOtherButton = engine::Color::FromHex(0x8C96A3);
constexpr engine::Color kChosenLabel = engine::Color::FromHex(0xFFD71E);
constexpr engine::Color kOtherLabel = engine::Color::FromHex(0xFFFFFF);
}  // namespace

void NameSelectionUI::ShowName(int id, const std::string& name) {
  if (engine::UiText* text = nameTexts[static_cast<size_t>(id)].Get()) text->SetText(name);
}

std::string NameSelectionUI::NameShown(int id) const {
  const engine::UiText* text = nameTexts[static_cast<size_t>(id)].Get();
  return text != nullptr ? text->text : std::string();
}

void NameSelectionUI::ShowStatus(const std::string& text) {
  if (engine::UiText* status = statusText.Get()) status->SetText(text);
}

void NameSelectionUI::Initialise() {
  PlayfabManager* backend = PlayfabManager::instance.Get();
  initialSetting = backend == nullptr || !backend->yourPlayfabDisplayName;
  // The name is dereferenced only when initialSetting is false, which implies a backend that has
  // one.
  ShowName(0, initialSetting ? GetRandomName() : *backend->yourPlayfabDisplayName);
  for (int id = 1; id < 4; ++id) ShowName(id, GetRandomName());
  ShowStatus("");
  Select(0);
}

void NameSelectionUI::GetMoreNames() {
  if (initialSetting) ShowName(0, GetRandomName());
  for (int id = 1; id < 4; ++id) ShowName(id, GetRandomName());
}

void NameSelectionUI::Select(int choice) {
  // A choice outside 0 to 3 falls back to the first button, so 4 and -1 both select 0 and
  // selectedChoice stays a valid index.
  selectedChoice = choice >= 0 && choice < 4 ? choice : 0;
  for (int id = 0; id < 4; ++id) {
    const bool chosen = id == selectedChoice;
    if (engine::UiImage* image = nameImages[static_cast<size_t>(id)].Get()) {
      image->color = chosen ? kChosenButton : kOtherButton;
    }
    if (engine::UiText* text = nameTexts[static_cast<size_t>(id)].Get()) {
      text->color = chosen ? kChosenLabel : kOtherLabel;
    }
  }
}

void NameSelectionUI::SetName() {
  PlayfabManager* backend = PlayfabManager::instance.Get();
  if (backend != nullptr && backend->isProcessing()) return;
  // Together with the check above, this ignores repeated presses until the earlier change is
  // answered.
  if (waitingForAnswer) return;
  const std::string name = NameShown(selectedChoice);
  // Compared as optionals, so a display name that is not set never matches. Keeping the current
  // name finishes without a request.
  const bool same =
      backend != nullptr && backend->yourPlayfabDisplayName == std::optional<std::string>(name);
  if (same) {
    NameSetSuccess();
    return;
  }
  // Offline the backend refuses a change: nothing visible happens.
  if (backend == nullptr) return;
  // The callbacks hold a Ref and test it, as the answer may arrive when the chooser no longer
  // exists.
  engine::Ref<NameSelectionUI> self(this);
  waitingForAnswer = backend->SetDisplayName(
      name,
      [self] {
        if (NameSelectionUI* ui = self.Get()) ui->NameSetSuccess();
      },
      [self](const BackendError& error) {
        if (NameSelectionUI* ui = self.Get()) ui->NameRefused(error);
      });
}

void NameSelectionUI::NameRefused(const BackendError& error) {
  waitingForAnswer = false;
  const bool taken = error.code == static_cast<int>(backend::ErrorCode::DisplayNameNotAvailable);
  ShowStatus(taken ? kTakenText : kNotAllowedText);
  // The refused name must not be offered again.
  initialSetting = true;
  // With initialSetting now true, this redraws button 0 along with the other three.
  GetMoreNames();
  Select(0);
}

void NameSelectionUI::NameSetSuccess() {
  waitingForAnswer = false;
  Main* main = Main::instance.Get();
  PlayfabManager* backend = PlayfabManager::instance.Get();
  if (main != nullptr && backend != nullptr && backend->yourPlayfabDisplayName) {
    // The save takes the backend's name rather than the label's, so the two agree.
    main->getPlayerData().playerName = *backend->yourPlayfabDisplayName;
    main->SavePlayerData();
    spdlog::info("Player name saved: {}", main->getPlayerData().playerName);
  }
  UiManager* manager = UiManager::instance.Get();
  if (manager == nullptr) return;
  bool nothingToReturnTo = false;
  manager->ReturnToPreviousWidget(GetObject(), nothingToReturnTo);
  // Without an earlier widget, as when the chooser was the first screen, the title menu opens
  // instead.
  if (nothingToReturnTo) manager->ShowUI(UiWidgetType::MainMenu, false, true, false);
}

}  // namespace handhold
