#include "engine/platform/app_pause_tracker.h"

namespace engine {

AppPauseTracker::AppPauseTracker(bool pauseOnFocusLoss) : pauseOnFocusLoss_(pauseOnFocusLoss) {}

std::optional<bool> AppPauseTracker::Handle(const SDL_Event& event) {
  const bool before = Paused();
  switch (event.type) {
    // Mobile systems send "will" before the switch and "did" after; either one settles it, and
    // acting on the first keeps the game from running a frame behind the home screen.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      background_ = true;
      break;
    case SDL_APP_WILLENTERFOREGROUND:
      break;  // not yet visible: resume only once it is in front
    case SDL_APP_DIDENTERFOREGROUND:
      background_ = false;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          minimised_ = false;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (pauseOnFocusLoss_) unfocused_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          unfocused_ = false;
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  const bool after = Paused();
  if (after == before) return std::nullopt;
  if (listener_) listener_(after);
  return after;
}

}  // namespace engine
