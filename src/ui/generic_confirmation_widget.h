// GenericConfirmationWidget: the pop-up with a heading, a body and two buttons whose texts the
// caller chooses. The caller's callback runs before the queue opens the next pop-up.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "ui/popup_widget.h"

namespace handhold {

class GenericConfirmationWidget : public PopupWidget {
 public:
  engine::Event<> Confirmed;
  engine::Event<> Rejected;
  // Raised once the pop-up has closed and the queue has moved on.
  engine::Event<> MesageClosed;
  // The two buttons' labels.
  engine::Ref<engine::UiText> confirmationText;
  engine::Ref<engine::UiText> rejectionText;
  bool confirmed = false;

  void Init(std::function<void()> confirmation, std::function<void()> rejection,
            const std::string& _headingText, const std::string& _descriptionText,
            const std::string& _confirmationText, const std::string& _rejectionText,
            bool pausesGame, bool usePauseDarkener, bool replacingAnotherMesage);
  void SetText(const std::string& _headingText, const std::string& _descriptionText,
               const std::string& _confirmationText, const std::string& _rejectionText);
  // The confirm button passes true, the reject button false.
  void GiveResponse(bool confirm);

 protected:
  void Finished() override;
};

}  // namespace handhold
