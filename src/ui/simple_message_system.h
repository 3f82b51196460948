// SimpleMessageSystem: modal pop-ups one at a time, a message (heading, body, a close button) or a
// confirmation (heading, body, confirm and reject buttons). A request that arrives while one is up
// waits in a first-in first-out queue. Errors have a queue of their own, can be up beside a
// message, and always pause the game critically. It sits on the root object and lives for the
// whole process; each pop-up is a fresh object from a template, a root of the current scene.
//
// What is up is the live pop-up object, not a flag: a pop-up that goes with its scene without
// closing (one asked for while the scene changes) is noticed on the next tick, its pause released
// and the next waiting pop-up opened, so the queue never sticks.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/message_queue.h"
#include "engine/core/ref.h"
#include "engine/core/template_registry.h"

namespace handhold {

class PopupWidget;

class SimpleMessageSystem : public MessageQueue {
 public:
  static constexpr const char* kMessageTemplate = "GenericMessageWidget";
  static constexpr const char* kConfirmationTemplate = "GenericConfirmationWidget";
  static constexpr const char* kChoicesTemplate = "GenericChoicesWidget";

  struct QueuedMessage {
    bool isConfirmation = false;
    std::string heading;
    std::string description;
    bool pausesGame = false;
    bool usesDarkener = true;
    std::string confirmText;
    std::string rejectText;
    // A message's close callback, or a confirmation's confirm callback.
    std::function<void()> confirmAction;
    std::function<void()> rejectAction;
    // A choices pop-up: its switches, confirmed with confirmText; no reject button.
    bool isChoices = false;
    std::vector<PopupChoice> choices;
    std::function<void(const PopupChoiceAnswers&)> choicesAction;
    // Called when a scene change drops the pop-up before it was answered.
    std::function<void()> droppedAction;
  };

  // The two pop-up templates; the ones registered under the names above when left empty.
  engine::TemplateHandle messagePrefab;
  engine::TemplateHandle confirmationPrefab;
  engine::TemplateHandle choicesPrefab;
  std::deque<QueuedMessage> queuedMessages;
  std::deque<QueuedMessage> queuedErrors;
  bool currentlyShowingMessage = false;
  bool currentlyShowingError = false;

  void ShowMessage(const std::string& messageHeading, const std::string& messageDescription,
                   bool pauseGame, std::function<void()> onMessageCloseAction = {},
                   bool showDarkener = true) override;
  void ShowConfirmation(std::function<void()> confirmation, std::function<void()> rejection,
                        const std::string& _headingText, const std::string& _descriptionText,
                        const std::string& _confirmationText, const std::string& _rejectionText,
                        bool pauseGame, bool showDarkener = true) override;
  void ShowChoices(const std::string& heading, const std::string& body,
                   std::vector<PopupChoice> choices, const std::string& confirmText,
                   std::function<void(const PopupChoiceAnswers&)> answered,
                   std::function<void()> dropped, bool pauseGame,
                   bool showDarkener = true) override;
  void ShowError(const std::string& errorHeading, const std::string& errorDescription) override;
  bool HasQueuedMessage() const override { return !queuedMessages.empty(); }
  void ClearMessages() override;

  // Called by the pop-ups once they have closed.
  void MessageClosed(bool messagePausedGame = false);
  void ErrorClosed();
  // Whether a pop-up of that channel waits.
  bool HasQueued(bool errors) const { return !(errors ? queuedErrors : queuedMessages).empty(); }

  // The pop-ups up and waiting, with their kind, texts and buttons (the run summary's).
  nlohmann::json Describe() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Shown {
    engine::Ref<PopupWidget> popup;
    QueuedMessage record;
  };

  // Makes and opens a pop-up; null (logged) when its template is missing.
  PopupWidget* Open(const QueuedMessage& record, bool isError, bool replacing);
  void PresentMessage(QueuedMessage record);
  void Pause(bool critical) const;
  void Unpause(bool critical) const;

  Shown message_;
  Shown error_;
};

}  // namespace handhold
