// MessageQueue: what the root object needs of the pop-up queue that sits beside it. The queue
// lives in the interface layer, above this one, so Main finds it on its own object as this
// interface and forwards ShowSimpleMessage and ShowConfirmation to it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace handhold {

// One switch of a choices pop-up: the identifier its answer is keyed by and the text it shows.
struct PopupChoice {
  std::string id;
  std::string label;
  bool initiallyOn = false;
};
// The answer of a choices pop-up: every switch's identifier with its state when confirmed.
using PopupChoiceAnswers = std::map<std::string, bool>;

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
  // A heading, a body, a switch per choice and one confirm button, and no way to close it
  // without that answer. `answered` gets every switch's state. A scene change that drops the
  // pop-up (shown or waiting) calls `dropped` instead, so the caller can ask again.
  virtual void ShowChoices(const std::string& heading, const std::string& body,
                           std::vector<PopupChoice> choices, const std::string& confirmText,
                           std::function<void(const PopupChoiceAnswers&)> answered,
                           std::function<void()> dropped, bool pauseGame,
                           bool showDarkener = true) = 0;
  // Errors have their own queue and always pause the game critically.
  virtual void ShowError(const std::string& errorHeading, const std::string& errorDescription) = 0;
  virtual bool HasQueuedMessage() const = 0;
  // Drops every waiting and shown pop-up; called before every scene change.
  virtual void ClearMessages() = 0;
};

}  // namespace handhold
