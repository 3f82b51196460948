// PlayfabReconnectButton: the button in the lower left corner of the main menu that is there
// exactly while the game is offline. It grows in after every failed login, and pressing it starts
// a new login and shrinks it away; once shrunk it is gone unless that login has already failed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace handhold {

struct BackendError;

class PlayfabReconnectButton : public engine::Component {
 public:
  static constexpr float kAppearSeconds = 0.3f;

  void ShowIfNecessary();
  void NeedToShowButton(const BackendError& error);
  void ButtonPressed();
  // Offline: neither logged in nor logging in.
  static bool Offline();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void PlayAppear(bool forwards);
  engine::Routine LeaveOnceShrunk();

  bool started_ = false;
};

}  // namespace handhold
