#include "screens/result_screen_backend.h"

namespace handhold {

// The online client's answers go here once it is wired in; until then the game is offline.

bool ResultScreenBackend::LoggedIn() {
  return false;
}

bool ResultScreenBackend::Busy() {
  return false;
}

int ResultScreenBackend::BestScore() {
  return 0;
}

bool ResultScreenBackend::DivideScoresBy10() {
  return true;
}

void ResultScreenBackend::ListenForDayCheck(engine::Component& /*owner*/,
                                            std::function<void(bool)> /*onResult*/) {}

void ResultScreenBackend::StopListeningForDayCheck(engine::Component& /*owner*/) {}

void ResultScreenBackend::SeedFromServerTime() {}

}  // namespace handhold
