/*
 * Wraps the PlayfabManager singleton so that the result screens need no null checks of their own.
 * Each call fetches the instance afresh, so a client that appears or goes between calls is
 * noticed.
 */
#include "screens/result_screen_backend.h"

#include <utility>

#include "online/client/playfab_manager.h"

namespace handhold {

bool ResultScreenBackend::LoggedIn() {
  const PlayfabManager* online = PlayfabManager::instance.Get();
  return online != nullptr && online->isLoggedIn;
}

bool ResultScreenBackend::Busy() {
  const PlayfabManager* online = PlayfabManager::instance.Get();
  return online != nullptr && online->isProcessing();
}

int ResultScreenBackend::BestScore() {
  const PlayfabManager* online = PlayfabManager::instance.Get();
  return online != nullptr ? online->yourBestScore : 0;
}

bool ResultScreenBackend::DivideScoresBy10() {
  // A static setting of the client class, so it can be read with no instance.
  return PlayfabManager::divideScoresBy10;
}

void ResultScreenBackend::ListenForDayCheck(engine::Component& owner,
                                            std::function<void(bool)> onResult) {
  PlayfabManager* online = PlayfabManager::instance.Get();
  // With no client the callback is dropped and never called, so a caller must not count on an
  // answer.
  if (online == nullptr) return;
  // A screen refilled for the next run must not answer the same check twice.
  online->SubmitScoreTimeCheckResult.UnsubscribeAll(owner);
  online->SubmitScoreTimeCheckResult.Subscribe(owner, std::move(onResult));
}

void ResultScreenBackend::StopListeningForDayCheck(engine::Component& owner) {
  if (PlayfabManager* online = PlayfabManager::instance.Get()) {
    // Removes only this owner's subscriptions; other listeners to the check stay.
    online->SubmitScoreTimeCheckResult.UnsubscribeAll(owner);
  }
}

}  // namespace handhold
