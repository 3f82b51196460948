// ConsentDialog: the privacy-consent question, shown so that it cannot be dismissed without an
// answer; the answer maps each toggle's identifier to its state. PopupConsentDialog is the game's
// own: a choices pop-up of the message queue with the toggles "toggle_advertising" and
// "toggle_analytics", shown over the menus.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace handhold {

using ConsentAnswers = std::map<std::string, bool>;

class ConsentDialog {
 public:
  virtual ~ConsentDialog() = default;
  // Shows the dialog; `completed` runs once, with the answer.
  virtual void Show(std::function<void(const ConsentAnswers&)> completed) = 0;
  // Whether the dialog is on screen or waiting to be.
  virtual bool IsShowing() const = 0;
  // Called every frame by its owner: a dialog a scene change took away comes back.
  virtual void Update() {}
};

}  // namespace handhold
