// GenericChoicesWidget: the pop-up with a heading, a body, a row of switches the player sets and
// one confirm button. It has no close or reject button, so it goes only with an answer: every
// switch's identifier and its state at the press, handed to the caller before the queue opens the
// next pop-up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/message_queue.h"
#include "engine/core/ref.h"
#include "ui/popup_widget.h"

namespace engine {
class SceneObject;
class UiText;
}  // namespace engine

namespace handhold {

class ToggleSwitch;

class GenericChoicesWidget : public PopupWidget {
 public:
  // One authored row: its object, its label and its switch. Rows beyond the choices are hidden.
  struct ChoiceRow {
    engine::Ref<engine::SceneObject> row;
    engine::Ref<engine::UiText> label;
    engine::Ref<ToggleSwitch> toggle;
  };

  engine::Ref<engine::UiText> confirmationText;
  std::vector<ChoiceRow> choiceRows;
  // How far apart the rows are: the panel is that much shorter for every row left unused.
  float rowSpacing = 0;

  void Init(const std::vector<PopupChoice>& choices,
            std::function<void(const PopupChoiceAnswers&)> answered,
            const std::string& _headingText, const std::string& _descriptionText,
            const std::string& _confirmationText, bool pausesGame, bool usePauseDarkener,
            bool replacingAnotherMesage);
  // The confirm button: ignored while the panel moves.
  void Confirm();
  // Every shown switch's identifier with the state it is on or sliding to.
  PopupChoiceAnswers Answers() const;

 protected:
  void Finished() override;

 private:
  std::vector<std::string> ids_;
  std::function<void(const PopupChoiceAnswers&)> answered_;
  PopupChoiceAnswers answers_;
};

}  // namespace handhold
