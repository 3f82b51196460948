/*
 * Runs a one-button pop-up for both messages and errors; isAnError decides which kind is looked
 * for in the queue at the press and which close is reported in Finished. The queue is told before
 * MessageClosed is raised, the reverse of how GenericConfirmationWidget treats its callbacks.
 */
#include "ui/generic_message_widget.h"

#include <utility>

#include "ui/simple_message_system.h"

namespace handhold {

void GenericMessageWidget::Init(const std::string& _headingText,
                                const std::string& _descriptionText,
                                std::function<void()> closeAction, bool pausesGame,
                                bool usePauseDarkener, bool replacingAnotherMesage) {
  if (closeAction) MessageClosed.Subscribe(std::move(closeAction));
  Open(_headingText, _descriptionText, pausesGame, usePauseDarkener, replacingAnotherMesage);
}

void GenericMessageWidget::CloseMessage() {
  SimpleMessageSystem* system = messageSystem.Get();
  const bool waiting = system != nullptr && system->HasQueued(isAnError);
  BeginClose(waiting);
}

void GenericMessageWidget::Finished() {
  if (SimpleMessageSystem* system = messageSystem.Get()) {
    if (isAnError) {
      system->ErrorClosed();
    } else {
      system->MessageClosed(pausedGame);
    }
  }
  MessageClosed.Raise();
  // Last, because the event raised above belongs to this widget.
  DestroySelf();
}

}  // namespace handhold
