/*
 * Fills the authored rows from the caller's choices and reads the switches back as answers. ids_
 * runs parallel to choiceRows, so identifier i belongs to row i. Confirm stores the answers and
 * starts the close; Finished later hands that stored copy to the caller.
 */
#include "ui/generic_choices_widget.h"

#include <utility>

#include <spdlog/spdlog.h>

#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_text.h"
#include "ui/simple_message_system.h"
#include "ui/toggle_switch.h"

namespace handhold {

void GenericChoicesWidget::Init(const std::vector<PopupChoice>& choices,
                                std::function<void(const PopupChoiceAnswers&)> answered,
                                const std::string& _headingText,
                                const std::string& _descriptionText,
                                const std::string& _confirmationText, bool pausesGame,
                                bool usePauseDarkener, bool replacingAnotherMesage) {
  answered_ = std::move(answered);
  // Choices beyond the rows are logged and dropped: of 5 choices for 3 rows, the last two get no
  // identifier and no answer.
  if (choices.size() > choiceRows.size()) {
    spdlog::error("The pop-up \"{}\" has {} switches and room for {}; author more rows",
                  _headingText, choices.size(), choiceRows.size());
  }
  for (size_t i = 0; i < choiceRows.size(); ++i) {
    const bool used = i < choices.size();
    if (engine::SceneObject* row = choiceRows[i].row.Get()) row->SetActive(used);
    if (!used) continue;
    // Appended without clearing, and the panel below shrinks from its current height, so Init is
    // meant to run once per widget.
    ids_.push_back(choices[i].id);
    if (engine::UiText* label = choiceRows[i].label.Get()) label->SetText(choices[i].label);
    if (ToggleSwitch* toggle = choiceRows[i].toggle.Get()) {
      toggle->SetInitialState(choices[i].initiallyOn);
    }
  }
  // With 5 rows, 3 choices and a spacing of 40 the panel loses 80. The size test also keeps the
  // unsigned subtraction from wrapping.
  if (engine::LayoutRect* panel = messagePanel.Get(); panel && choices.size() < choiceRows.size()) {
    panel->sizeDelta.y -= rowSpacing * static_cast<float>(choiceRows.size() - choices.size());
  }
  if (engine::UiText* label = confirmationText.Get()) label->SetText(_confirmationText);
  Open(_headingText, _descriptionText, pausesGame, usePauseDarkener, replacingAnotherMesage);
}

PopupChoiceAnswers GenericChoicesWidget::Answers() const {
  PopupChoiceAnswers answers;
  for (size_t i = 0; i < ids_.size(); ++i) {
    // A row without a switch answers false.
    const ToggleSwitch* toggle = choiceRows[i].toggle.Get();
    // A switch still sliding counts as where it is going: that is what the player chose.
    answers[ids_[i]] = toggle != nullptr && (toggle->isAnimating ? !toggle->isOn : toggle->isOn);
  }
  return answers;
}

void GenericChoicesWidget::Confirm() {
  if (IsAnimating()) return;
  answers_ = Answers();
  SimpleMessageSystem* system = messageSystem.Get();
  BeginClose(system != nullptr && system->HasQueued(false));
}

void GenericChoicesWidget::Finished() {
  if (answered_) answered_(answers_);
  if (SimpleMessageSystem* system = messageSystem.Get()) system->MessageClosed(pausedGame);
  // Comes last because the steps above still use this widget's members.
  DestroySelf();
}

}  // namespace handhold
