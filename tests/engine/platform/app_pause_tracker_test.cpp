/*
 * Checks how SDL's app and window events are reduced to a single paused state. The tracker
 * remembers its reasons to pause separately: being in the background, being minimized or hidden
 * and, if asked for, having lost focus. It is paused while at least one of them holds. Handle
 * returns the new state when an event changes it and nothing otherwise, and the listener hears the
 * same changes, so the order of events matters.
 */
#include "engine/platform/app_pause_tracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

SDL_Event AppEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

TEST(AppPauseTracker, SignalsEachChangeOnceAndOnlyChanges) {
  struct Step {
    SDL_Event event;
    std::optional<bool> expected;
  };
  AppPauseTracker tracker(/*pauseOnFocusLoss=*/true);
  std::vector<bool> heard;
  tracker.SetListener([&](bool paused) { heard.push_back(paused); });
  // Going to the background pauses on the first notice and coming back resumes on the last, so the
  // whole time between counts as paused.
  const Step steps[] = {
      {AppEvent(SDL_APP_WILLENTERBACKGROUND), true},
      {AppEvent(SDL_APP_DIDENTERBACKGROUND), std::nullopt},
      {AppEvent(SDL_APP_WILLENTERFOREGROUND), std::nullopt},
      {AppEvent(SDL_APP_DIDENTERFOREGROUND), false},
      {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), true},
      {WindowEvent(SDL_WINDOWEVENT_RESTORED), false},
      {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), true},
      {WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), false},
      {WindowEvent(SDL_WINDOWEVENT_MOVED), std::nullopt},
      {AppEvent(SDL_KEYDOWN), std::nullopt},
  };
  int i = 0;
  for (const Step& s : steps) {
    EXPECT_EQ(tracker.Handle(s.event), s.expected) << "step " << i++;
  }
  // Ten events make six changes; the listener is not called for the four that return nullopt.
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST(AppPauseTracker, StaysPausedUntilEveryReasonHasCleared) {
  AppPauseTracker tracker(true);
  EXPECT_EQ(tracker.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)), true);
  EXPECT_EQ(tracker.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED)), std::nullopt);
  EXPECT_EQ(tracker.Handle(AppEvent(SDL_APP_WILLENTERBACKGROUND)), std::nullopt);
  // The background reason is cleared, but the window is still minimized and without focus.
  EXPECT_EQ(tracker.Handle(AppEvent(SDL_APP_DIDENTERFOREGROUND)), std::nullopt);
  EXPECT_EQ(tracker.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED)), std::nullopt);
  EXPECT_TRUE(tracker.Paused());
  // Focus was the last reason left, so this event ends the pause.
  EXPECT_EQ(tracker.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)), false);
}

TEST(AppPauseTracker, OnADesktopLosingFocusDoesNotPause) {
  AppPauseTracker tracker(false);
  EXPECT_EQ(tracker.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)), std::nullopt);
  EXPECT_FALSE(tracker.Paused());
  // The flag turns off the focus reason alone; a hidden window still pauses.
  EXPECT_EQ(tracker.Handle(WindowEvent(SDL_WINDOWEVENT_HIDDEN)), true);
  EXPECT_EQ(tracker.Handle(WindowEvent(SDL_WINDOWEVENT_SHOWN)), false);
}

}  // namespace
}  // namespace engine
