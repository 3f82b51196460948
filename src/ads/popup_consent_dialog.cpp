/*
 * Holds a consent request until the menus can show it. Show stores the callback and opens the
 * pop-up at once if possible; otherwise each Update tries again. In the shared state, wanted lasts
 * until an answer arrives, while open covers one pop-up.
 */
#include "ads/popup_consent_dialog.h"

#include <utility>
#include <vector>

#include "ads/easy_mobile_manager.h"
#include "core/loading_screen.h"
#include "core/main.h"
#include "core/message_queue.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace handhold {

PopupConsentDialog::PopupConsentDialog(engine::Engine& engine) : engine_(engine) {}

void PopupConsentDialog::Show(std::function<void(const ConsentAnswers&)> completed) {
  // Calling this while the pop-up is open only replaces the callback, so the answer goes to the
  // latest caller.
  state_->completed = std::move(completed);
  state_->wanted = true;
  if (!state_->open && CanOpen()) Open();
}

bool PopupConsentDialog::IsShowing() const {
  return state_->wanted;
}

void PopupConsentDialog::Update() {
  if (state_->wanted && !state_->open && CanOpen()) Open();
}

// Only over the menus, and not while the cover is moving between scenes.
bool PopupConsentDialog::CanOpen() const {
  if (!Main::messageSystem) return false;
  if (engine_.ActiveScene().Name() != Main::kMainMenuScene) return false;
  const LoadingScreen* cover = Main::loadingScreen.Get();
  return cover == nullptr || !cover->GetObject().ActiveSelf();
}

void PopupConsentDialog::Open() {
  state_->open = true;
  std::vector<PopupChoice> choices = {
      {EasyMobileManager::kAdvertisingToggle, kAdvertisingLabel, false},
      {EasyMobileManager::kAnalyticsToggle, kAnalyticsLabel, false},
  };
  std::weak_ptr<State> weak = state_;
  Main::messageSystem->ShowChoices(
      kHeading, kBody, std::move(choices), kConfirmLabel,
      [weak](const PopupChoiceAnswers& answers) {
        auto state = weak.lock();
        if (!state) return;
        state->open = false;
        state->wanted = false;
        // Moved out after both flags are cleared, so the callback may call Show again without
        // losing the new request.
        auto completed = std::move(state->completed);
        if (completed) completed(answers);
      },
      [weak] {
        // No answer was given, so wanted stays true and a later Update can reopen the pop-up.
        if (auto state = weak.lock()) state->open = false;
      },
      false);
}

}  // namespace handhold
