/*
 * Drains the script's two lists through separate cursors that only move forward, so each entry is
 * handed out once, late if its own tick was skipped.
 */
#include "engine/input/input_script_player.h"

namespace engine {

void InputScriptPlayer::Feed(uint64_t tick, std::vector<InputEvent>& queue) {
  while (next_ < script_.events.size() && script_.events[next_].tick <= tick) {
    queue.push_back(script_.events[next_].event);
    ++next_;
  }
}

void InputScriptPlayer::FeedUiActions(uint64_t tick, std::vector<TimedUiAction>& due) {
  while (nextUi_ < script_.uiActions.size() && script_.uiActions[nextUi_].tick <= tick) {
    due.push_back(script_.uiActions[nextUi_]);
    ++nextUi_;
  }
}

}  // namespace engine
