// GenericMessageWidget: the pop-up with a heading, a body and one close button, for messages and
// errors. Its close callback runs after the queue has opened the next pop-up.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "ui/popup_widget.h"

namespace handhold {

class GenericMessageWidget : public PopupWidget {
 public:
  // The close button's label.
  static constexpr const char* kCloseText = "OK";

  // Raised once the pop-up has closed and the queue has moved on.
  engine::Event<> MessageClosed;
  bool isAnError = false;

  void Init(const std::string& _headingText, const std::string& _descriptionText,
            std::function<void()> closeAction, bool pausesGame, bool usePauseDarkener,
            bool replacingAnotherMesage);
  // The close button.
  void CloseMessage();

 protected:
  void Finished() override;
};

}  // namespace handhold
