/*
 * Keeps the button's scale and active state in step with the login state read from PlayfabManager.
 * Start makes the first check and subscribes to login errors, so a failure that comes later brings
 * the button back. A press starts a login and shrinks the button, and a routine then reads the
 * login state again to decide whether the object is switched off.
 */
#include "screens/playfab_reconnect_button.h"

#include <spdlog/spdlog.h>

#include "core/backend_error.h"
#include "engine/core/scene_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/value_tween.h"
#include "online/client/playfab_manager.h"

namespace handhold {

bool PlayfabReconnectButton::Offline() {
  PlayfabManager* backend = PlayfabManager::instance.Get();
  // A login under way does not count as offline, so a press can shrink the button before the login
  // has answered.
  return backend == nullptr || (!backend->isLoggedIn && !backend->isAttemptingToLogIn);
}

void PlayfabReconnectButton::PlayAppear(bool forwards) {
  engine::Transform& transform = GetTransform();
  const float from = forwards ? 0.0f : 1.0f;
  const float to = forwards ? 1.0f : 0.0f;
  transform.SetLocalScale({from, from, 1});
  // Unscaled, so the tween keeps the same real time as the wait in LeaveOnceShrunk, which also
  // lasts kAppearSeconds.
  engine::TweenLocalScale(transform, engine::Vec3{to, to, 1}, kAppearSeconds)
      ->From({from, from, 1})
      .SetUnscaled(true);
}

void PlayfabReconnectButton::Start() {
  started_ = true;
  if (PlayfabManager* backend = PlayfabManager::instance.Get()) {
    backend->PlayfabLoginError.Subscribe(
        *this, [this](const BackendError& error) { NeedToShowButton(error); });
  }
  ShowIfNecessary();
}

void PlayfabReconnectButton::OnEnable() {
  // An enable before Start is skipped because Start makes the same check itself.
  if (started_) ShowIfNecessary();
}

void PlayfabReconnectButton::ShowIfNecessary() {
  if (Offline()) {
    PlayAppear(true);
    return;
  }
  GetTransform().SetLocalScale({0, 0, 1});
  GetObject().SetActive(false);
}

void PlayfabReconnectButton::NeedToShowButton(const BackendError&) {
  GetObject().SetActive(true);
  PlayAppear(true);
}

void PlayfabReconnectButton::ButtonPressed() {
  PlayfabManager* backend = PlayfabManager::instance.Get();
  if (backend == nullptr || backend->isProcessing() || !Offline()) return;
  spdlog::info("Reconnecting to the backend");
  backend->Login(false);
  PlayAppear(false);
  StartRoutine(LeaveOnceShrunk());
}

engine::Routine PlayfabReconnectButton::LeaveOnceShrunk() {
  co_await engine::WaitRealSeconds{kAppearSeconds};
  // Shrunk to nothing, but still a control until it goes; a login that failed meanwhile has
  // grown it back, and it stays.
  if (!Offline()) GetObject().SetActive(false);
}

}  // namespace handhold
