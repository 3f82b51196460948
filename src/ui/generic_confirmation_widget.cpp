/*
 * Turns a press on one of two buttons into one of two events. Init subscribes the caller's
 * callbacks and opens the pop-up, GiveResponse stores the choice in confirmed and starts the
 * close, and Finished raises the matching event, so no callback runs at the press itself.
 */
#include "ui/generic_confirmation_widget.h"

#include <utility>

#include "engine/ui/ui_text.h"
#include "ui/simple_message_system.h"

namespace handhold {

void GenericConfirmationWidget::Init(std::function<void()> confirmation,
                                     std::function<void()> rejection,
                                     const std::string& _headingText,
                                     const std::string& _descriptionText,
                                     const std::string& _confirmationText,
                                     const std::string& _rejectionText, bool pausesGame,
                                     bool usePauseDarkener, bool replacingAnotherMesage) {
  // Either callback may be left out: an empty std::function is not subscribed, since calling one
  // throws.
  if (confirmation) Confirmed.Subscribe(std::move(confirmation));
  if (rejection) Rejected.Subscribe(std::move(rejection));
  SetText(_headingText, _descriptionText, _confirmationText, _rejectionText);
  Open(_headingText, _descriptionText, pausesGame, usePauseDarkener, replacingAnotherMesage);
}

void GenericConfirmationWidget::SetText(const std::string& _headingText,
                                        const std::string& _descriptionText,
                                        const std::string& _confirmationText,
                                        const std::string& _rejectionText) {
  PopupWidget::SetText(_headingText, _descriptionText);
  if (engine::UiText* label = confirmationText.Get()) label->SetText(_confirmationText);
  if (engine::UiText* label = rejectionText.Get()) label->SetText(_rejectionText);
}

void GenericConfirmationWidget::GiveResponse(bool confirm) {
  // A press while the panel moves is dropped, so it cannot change the stored choice.
  if (IsAnimating()) return;
  SimpleMessageSystem* system = messageSystem.Get();
  const bool waiting = system != nullptr && system->HasQueued(false);
  confirmed = confirm;
  BeginClose(waiting);
}

// The order matters: the chosen callback runs before the queue is told of the close, MesageClosed
// is raised after that, and the widget destroys itself last because its events are members.
void GenericConfirmationWidget::Finished() {
  if (confirmed) {
    Confirmed.Raise();
  } else {
    Rejected.Raise();
  }
  if (SimpleMessageSystem* system = messageSystem.Get()) system->MessageClosed(pausedGame);
  MesageClosed.Raise();
  DestroySelf();
}

}  // namespace handhold
