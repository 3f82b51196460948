// AppPauseTracker: turns SDL's window and application events into one paused/resumed signal for
// the components' app-pause hook. The app counts as paused while any reason holds: it went to the
// background, its window is minimised or hidden, or (on phones and tablets, where a lost focus
// means a call or a system dialog covers the game) its window lost the focus.
#pragma once

#include <SDL_events.h>

#include <functional>
#include <optional>

namespace engine {

class AppPauseTracker {
 public:
  // pauseOnFocusLoss defaults to true on mobile builds and false on desktops, where players
  // expect a game in an unfocused window to keep running.
  explicit AppPauseTracker(bool pauseOnFocusLoss = kMobile);

  // Feeds one event. Returns the new state (true paused, false resumed) when it changed, and
  // calls the listener with it.
  std::optional<bool> Handle(const SDL_Event& event);
  bool Paused() const { return background_ || minimised_ || unfocused_; }
  void SetListener(std::function<void(bool paused)> listener) { listener_ = std::move(listener); }

#if defined(__ANDROID__) || defined(__IPHONEOS__)
  static constexpr bool kMobile = true;
#else
  static constexpr bool kMobile = false;
#endif

 private:
  bool pauseOnFocusLoss_;
  bool background_ = false;
  bool minimised_ = false;
  bool unfocused_ = false;
  std::function<void(bool)> listener_;
};

}  // namespace engine
