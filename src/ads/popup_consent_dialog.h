// PopupConsentDialog: the game's own consent dialog, a choices pop-up of the message queue with a
// switch for personalised adverts ("toggle_advertising") and one for usage analytics
// ("toggle_analytics"), both off until the player turns them on, and a button that saves the
// answer. It has no other way out. It opens over the menus once their scene has loaded (a launch
// straight into a run asks on the first visit to the menus), and a scene change that takes it
// away brings it back in the next menu scene.
#pragma once

#include <memory>

#include "ads/consent_dialog.h"

namespace engine {
class Engine;
}

namespace handhold {

class PopupConsentDialog : public ConsentDialog {
 public:
  static constexpr const char* kHeading = "YOUR PRIVACY";
  static constexpr const char* kBody =
      "Adverts keep Handhold free. Choose whether they may be picked for you, and whether we may "
      "count how the game is played to make it better.";
  static constexpr const char* kAdvertisingLabel = "PERSONALISED ADS";
  static constexpr const char* kAnalyticsLabel = "USAGE ANALYTICS";
  static constexpr const char* kConfirmLabel = "SAVE CHOICES";

  explicit PopupConsentDialog(engine::Engine& engine);

  void Show(std::function<void(const ConsentAnswers&)> completed) override;
  bool IsShowing() const override;
  void Update() override;

 private:
  struct State {
    bool wanted = false;
    bool open = false;
    std::function<void(const ConsentAnswers&)> completed;
  };

  bool CanOpen() const;
  void Open();

  engine::Engine& engine_;
  // Shared with the pop-up's callbacks, which may outlive this dialog in a closing process.
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace handhold
