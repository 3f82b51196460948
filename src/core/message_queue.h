// MessageQueue: what the root object needs of the pop-up queue that sits beside it. The queue
// lives in the interface layer, above this one, so Main finds it on its own object as this
// interface and forwards ShowSimpleMessage and ShowConfirmation to it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace handhold {

class MessageQueue : public engine::Component {
 public:
  // A heading, a body and one close button; onMessageCloseAction runs once it has closed.
  virtual void ShowMessage(const std::string& messageHeading, const std::string& messageDescription,
                           bool pauseGame, std::function<void()> onMessageCloseAction = {},
                           bool showDarkener = true) = 0;
  // A heading, a body and two buttons with the caller's texts; either callback may be empty.
  virtual void ShowConfirmation(std::function<void()> confirmation, std::function<void()> rejection,
                                const std::string& _headingText,
                                const std::string& _descriptionText,
                                const std::string& _confirmationText,
                                const std::string& _rejectionText, bool pauseGame,
                                bool showDarkener = true) = 0;
  // Errors have their own queue and always pause the game critically.
  virtual void ShowError(const std::string& errorHeading, const std::string& errorDescription) = 0;
  virtual bool HasQueuedMessage() const = 0;
  // Drops every waiting and shown pop-up; called before every scene change.
  virtual void ClearMessages() = 0;
};

}  // namespace handhold
