/*
 * Turns each request into a QueuedMessage and either opens it or queues it. Messages,
 * confirmations and choices share one channel through PresentMessage; errors take the other
 * through ShowError. Open builds the pop-up from its template, and the caller keeps it in a Shown
 * with its record. A closing pop-up calls MessageClosed or ErrorClosed, which opens the next
 * record and then releases the old pause. Update makes the same call for a pop-up that vanished,
 * and ClearMessages empties both channels without opening anything.
 */
#include "ui/simple_message_system.h"

#include <utility>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "core/main.h"
#include "core/pause_manager.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "ui/generic_choices_widget.h"
#include "ui/generic_confirmation_widget.h"
#include "ui/generic_message_widget.h"
#include "ui/ui_summary.h"

namespace handhold {

namespace {
// Errors draw over any message that is up.
constexpr int kErrorSortingBoost = 100;

// Choices are tested first because ShowChoices leaves isConfirmation false, so such a record would
// otherwise read as a message.
const char* KindOf(const SimpleMessageSystem::QueuedMessage& record) {
  if (record.isChoices) return "choices";
  return record.isConfirmation ? "confirmation" : "message";
}

// The kind is passed in because an error's record has no mark of its own and KindOf would call it
// a message.
nlohmann::json RecordJson(const SimpleMessageSystem::QueuedMessage& record, const char* kind) {
  nlohmann::json out = {{"kind", kind},
                        {"heading", record.heading},
                        {"body", record.description},
                        {"pausesGame", record.pausesGame},
                        {"darkener", record.usesDarkener}};
  if (record.isChoices) {
    out["buttons"] = nlohmann::json::array({record.confirmText});
    nlohmann::json switches = nlohmann::json::array();
    for (const PopupChoice& choice : record.choices) {
      switches.push_back({{"id", choice.id}, {"label", choice.label}});
    }
    out["switches"] = switches;
  } else if (record.isConfirmation) {
    out["buttons"] = nlohmann::json::array({record.confirmText, record.rejectText});
  } else {
    // A message's record carries no button text, so the label comes from the widget's own
    // constant.
    out["buttons"] = nlohmann::json::array({GenericMessageWidget::kCloseText});
  }
  return out;
}
}  // namespace

void SimpleMessageSystem::Awake() {
  const engine::TemplateRegistry& templates = GetEngine().Templates();
  if (!messagePrefab.Valid()) messagePrefab = templates.Find(kMessageTemplate);
  if (!confirmationPrefab.Valid()) confirmationPrefab = templates.Find(kConfirmationTemplate);
  if (!choicesPrefab.Valid()) choicesPrefab = templates.Find(kChoicesTemplate);
  // The choices template isn't checked here; if it is missing, Open logs that when a choices
  // pop-up is asked for.
  if (!messagePrefab.Valid() || !confirmationPrefab.Valid()) {
    spdlog::error("SimpleMessageSystem lacks a prefab. You must assign one!");
  }
  // Gives pop-ups, which are made fresh each time, a way back to this queue.
  PopupWidget::messageSystem = this;
  // Runs with --summary report what the interface shows.
  UiSummary::Of(GetEngine());
}

// Without a manager the failure is logged and the pop-up still opens, over a running game.
void SimpleMessageSystem::Pause(bool critical) const {
  if (PauseManager* pause = Main::pauseManager.Get()) {
    pause->PauseGame(critical);
  } else {
    spdlog::error("SimpleMessageSystem: no PauseManager on Main; the pop-up cannot pause");
  }
}

void SimpleMessageSystem::Unpause(bool critical) const {
  if (PauseManager* pause = Main::pauseManager.Get()) pause->UnpauseGame(critical);
}

// Picks the template from the record's flags, creates the object and hands the record to the
// matching widget's Init. It leaves pauses, queues and the Shown slots alone: the caller pauses
// beforehand, undoes that on null and stores the result.
PopupWidget* SimpleMessageSystem::Open(const QueuedMessage& record, bool isError, bool replacing) {
  const engine::TemplateHandle prefab = record.isChoices        ? choicesPrefab
                                        : record.isConfirmation ? confirmationPrefab
                                                                : messagePrefab;
  engine::SceneObject* object = prefab.Valid() ? GetEngine().Instantiate(prefab) : nullptr;
  if (object == nullptr) {
    spdlog::error("SimpleMessageSystem cannot show \"{}\": its pop-up template is missing",
                  record.heading);
    return nullptr;
  }
  spdlog::info("{} \"{}\": {}",
               isError                                     ? "Error"
               : record.isConfirmation || record.isChoices ? "Question"
                                                           : "Message",
               record.heading, record.description);
  if (record.isChoices) {
    auto* popup = object->GetComponent<GenericChoicesWidget>();
    if (popup == nullptr) {
      spdlog::error("The choices template holds no GenericChoicesWidget");
      // Nothing would ever close an object without its widget, so it is removed before giving up.
      GetEngine().Destroy(*object);
      return nullptr;
    }
    popup->Init(record.choices, record.choicesAction, record.heading, record.description,
                record.confirmText, record.pausesGame, record.usesDarkener, replacing);
    return popup;
  }
  if (record.isConfirmation) {
    auto* popup = object->GetComponent<GenericConfirmationWidget>();
    if (popup == nullptr) {
      spdlog::error("The confirmation template holds no GenericConfirmationWidget");
      GetEngine().Destroy(*object);
      return nullptr;
    }
    popup->Init(record.confirmAction, record.rejectAction, record.heading, record.description,
                record.confirmText, record.rejectText, record.pausesGame, record.usesDarkener,
                replacing);
    return popup;
  }
  auto* popup = object->GetComponent<GenericMessageWidget>();
  if (popup == nullptr) {
    spdlog::error("The message template holds no GenericMessageWidget");
    GetEngine().Destroy(*object);
    return nullptr;
  }
  if (isError) {
    popup->isAnError = true;
    if (auto* canvas = object->GetComponent<engine::Canvas>()) {
      // Added to the order this new pop-up's canvas already has, so 5 becomes 105.
      canvas->sortingOrder += kErrorSortingBoost;
    }
  }
  popup->Init(record.heading, record.description, record.confirmAction, record.pausesGame,
              record.usesDarkener, replacing);
  return popup;
}

// Leaves both kind flags false, which is what makes Open choose the message template.
void SimpleMessageSystem::ShowMessage(const std::string& messageHeading,
                                      const std::string& messageDescription, bool pauseGame,
                                      std::function<void()> onMessageCloseAction,
                                      bool showDarkener) {
  QueuedMessage record;
  record.heading = messageHeading;
  record.description = messageDescription;
  record.pausesGame = pauseGame;
  record.usesDarkener = showDarkener;
  record.confirmAction = std::move(onMessageCloseAction);
  PresentMessage(std::move(record));
}

void SimpleMessageSystem::ShowConfirmation(std::function<void()> confirmation,
                                           std::function<void()> rejection,
                                           const std::string& _headingText,
                                           const std::string& _descriptionText,
                                           const std::string& _confirmationText,
                                           const std::string& _rejectionText, bool pauseGame,
                                           bool showDarkener) {
  // Filled by position, so these values must follow the field order of QueuedMessage. Swapping
  // confirmText and rejectText there would still compile and would exchange the button labels. The
  // choices fields and droppedAction keep their defaults.
  QueuedMessage record{true,
                       _headingText,
                       _descriptionText,
                       pauseGame,
                       showDarkener,
                       _confirmationText,
                       _rejectionText,
                       std::move(confirmation),
                       std::move(rejection)};
  PresentMessage(std::move(record));
}

void SimpleMessageSystem::ShowChoices(const std::string& heading, const std::string& body,
                                      std::vector<PopupChoice> choices,
                                      const std::string& confirmText,
                                      std::function<void(const PopupChoiceAnswers&)> answered,
                                      std::function<void()> dropped, bool pauseGame,
                                      bool showDarkener) {
  QueuedMessage record;
  record.isChoices = true;
  record.heading = heading;
  record.description = body;
  record.pausesGame = pauseGame;
  record.usesDarkener = showDarkener;
  record.confirmText = confirmText;
  record.choices = std::move(choices);
  record.choicesAction = std::move(answered);
  // Only choices set this, so messages and confirmations that are dropped go without notice to
  // their caller.
  record.droppedAction = std::move(dropped);
  PresentMessage(std::move(record));
}

// A message, confirmation or choices pop-up opens now, or waits behind the one up.
void SimpleMessageSystem::PresentMessage(QueuedMessage record) {
  // A waiting record has not paused the game yet; its pause is requested when its turn comes.
  if (currentlyShowingMessage) {
    queuedMessages.push_back(std::move(record));
    return;
  }
  if (record.pausesGame) Pause(false);
  // MessageClosed leaves the record it promotes at the front of the queue, so the queue isn't
  // empty and the pop-up opens as a replacement. A request that finds nothing up and nothing
  // waiting lets the veil fade in.
  PopupWidget* popup = Open(record, false, !queuedMessages.empty());
  if (popup == nullptr) {
    // Gives back the pause taken above, since no pop-up exists that could release it by closing.
    if (record.pausesGame) Unpause(false);
    return;
  }
  // The record is moved only after Open has read it. It is kept because Update, ClearMessages and
  // Describe need its texts, pause flag and callbacks while the pop-up is up.
  message_ = Shown{popup, std::move(record)};
  currentlyShowingMessage = true;
}

void SimpleMessageSystem::ShowError(const std::string& errorHeading,
                                    const std::string& errorDescription) {
  QueuedMessage record;
  record.heading = errorHeading;
  record.description = errorDescription;
  record.pausesGame = true;
  record.usesDarkener = true;
  // Only the error channel is checked, so an error opens at once even over a message.
  if (currentlyShowingError) {
    queuedErrors.push_back(std::move(record));
    return;
  }
  Pause(true);
  // As with messages, ErrorClosed keeps the promoted error in the queue during this call, which
  // makes it a replacement.
  PopupWidget* popup = Open(record, true, !queuedErrors.empty());
  if (popup == nullptr) {
    Unpause(true);
    return;
  }
  error_ = Shown{popup, std::move(record)};
  currentlyShowingError = true;
}

void SimpleMessageSystem::MessageClosed(bool messagePausedGame) {
  // Cleared before the next record is presented; otherwise PresentMessage would put it back in the
  // queue instead of opening it.
  currentlyShowingMessage = false;
  message_ = Shown{};
  if (!queuedMessages.empty()) {
    // Still queued while it opens, so it opens as replacing the one before: the veil stays up.
    PresentMessage(queuedMessages.front());
    // Removed only after opening. PresentMessage received a copy, so the entry was still intact
    // until here.
    queuedMessages.pop_front();
  }
  // Released after the next pop-up has asked for its own pause. With two pausing messages the
  // order is pause A, pause B, unpause A, so B's request is in place before A's ends. The argument
  // must match what the closed record asked for, or pauses and releases no longer pair up.
  if (messagePausedGame) Unpause(false);
}

void SimpleMessageSystem::ErrorClosed() {
  currentlyShowingError = false;
  error_ = Shown{};
  if (!queuedErrors.empty()) {
    QueuedMessage next = queuedErrors.front();
    // Heading and description are enough, because ShowError sets the same pause and veil for each
    // error.
    ShowError(next.heading, next.description);
    queuedErrors.pop_front();
  }
  // Unconditional, as an error that opened has always paused critically.
  Unpause(true);
}

void SimpleMessageSystem::Update() {
  // A pop-up that went with its scene never closed: let the queue move on in the new scene.
  if (currentlyShowingMessage && !message_.popup) {
    spdlog::warn("The pop-up \"{}\" went with its scene before it closed", message_.record.heading);
    // Copied first, because MessageClosed resets message_ and the callback with it.
    std::function<void()> dropped = message_.record.droppedAction;
    MessageClosed(message_.record.pausesGame);
    // Runs after the queue has moved on, so a caller that asks again waits behind a pop-up that
    // has just opened.
    if (dropped) dropped();
  }
  if (currentlyShowingError && !error_.popup) {
    spdlog::warn("The error pop-up \"{}\" went with its scene before it closed",
                 error_.record.heading);
    ErrorClosed();
  }
}

// Drops both channels without opening what was waiting. Drop callbacks are gathered first, the
// shown pop-up's before the queued ones in order, since the records holding them are about to be
// cleared.
void SimpleMessageSystem::ClearMessages() {
  // Callers of unanswered pop-ups hear of it once the queue is empty, so asking again waits.
  std::vector<std::function<void()>> dropped;
  if (currentlyShowingMessage && message_.record.droppedAction) {
    dropped.push_back(message_.record.droppedAction);
  }
  for (const QueuedMessage& record : queuedMessages) {
    if (record.droppedAction) dropped.push_back(record.droppedAction);
  }
  queuedMessages.clear();
  queuedErrors.clear();
  // With the flags down, the next Update doesn't take the destroyed pop-ups for lost ones and
  // release their pauses.
  currentlyShowingMessage = false;
  currentlyShowingError = false;
  // The pop-ups up leave with the scene; they go now, before the cover closes over them. Their
  // pauses end with the scene change's hard unpause.
  for (Shown* shown : {&message_, &error_}) {
    if (PopupWidget* popup = shown->popup.Get()) GetEngine().Destroy(popup->GetObject());
    *shown = Shown{};
  }
  // Walks a local list, so a callback may show a new pop-up without disturbing the loop.
  for (const auto& action : dropped) action();
}

// Lists the message channel before the error channel in both arrays, so the order between a
// waiting message and a waiting error says nothing about which came first.
nlohmann::json SimpleMessageSystem::Describe() const {
  nlohmann::json up = nlohmann::json::array();
  if (currentlyShowingMessage) {
    up.push_back(RecordJson(message_.record, KindOf(message_.record)));
  }
  if (currentlyShowingError) up.push_back(RecordJson(error_.record, "error"));
  nlohmann::json queued = nlohmann::json::array();
  for (const auto& record : queuedMessages) {
    queued.push_back(RecordJson(record, KindOf(record)));
  }
  for (const auto& record : queuedErrors) queued.push_back(RecordJson(record, "error"));
  return {{"up", up}, {"queued", queued}};
}

}  // namespace handhold
