/*
 * Runs the cover as a small state machine: playing names the running animation and is empty at
 * rest, when closed tells where the cover stands. Update ends an animation once its unscaled time
 * is up, so a changed time scale does not slow it.
 */
#include "core/loading_screen.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace handhold {

void LoadingScreen::LoadIn() {
  GetObject().SetActive(true);
  // A repeated call keeps the progress made; LoadOut restarts instead.
  if (playing == kLoadInAnimation) return;
  Play(kLoadInAnimation);
}

void LoadingScreen::LoadOut() {
  GetObject().SetActive(true);
  Play(kLoadOutAnimation);
}

void LoadingScreen::Play(const char* animation) {
  playing = animation;
  startedAt = GetTime().UnscaledTimeSinceStart();
}

float LoadingScreen::Progress() const {
  float length = playing == kLoadInAnimation ? loadInSeconds : loadOutSeconds;
  // A zero length counts as finished and avoids dividing by zero.
  if (length <= 0.0f) return 1.0f;
  auto elapsed = static_cast<float>(GetTime().UnscaledTimeSinceStart() - startedAt);
  return std::clamp(elapsed / length, 0.0f, 1.0f);
}

float LoadingScreen::CoverAmount() const {
  if (playing == kLoadInAnimation) return Progress();
  if (playing == kLoadOutAnimation) return 1.0f - Progress();
  return closed ? 1.0f : 0.0f;
}

void LoadingScreen::Update() {
  if (playing.empty() || Progress() < 1.0f) return;
  // The animation's last frame: it stops there and calls its end.
  bool closing = playing == kLoadInAnimation;
  // Cleared before the events, so a listener can start another animation without it being wiped
  // afterwards.
  playing.clear();
  if (closing) {
    OnLoadedIn();
  } else {
    OnLoadedOut();
  }
}

void LoadingScreen::OnLoadedIn() {
  closed = true;
  loadedIn.Raise();
}

void LoadingScreen::OnLoadedOut() {
  closed = false;
  loadedOut.Raise();
  // A listener that starts the next scene change keeps the cover up.
  if (playing.empty()) GetObject().SetActive(false);
}

}  // namespace handhold
