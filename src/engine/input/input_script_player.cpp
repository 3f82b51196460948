#include "engine/input/input_script_player.h"

namespace engine {

void InputScriptPlayer::Feed(uint64_t tick, std::vector<InputEvent>& queue) {
  while (next_ < script_.events.size() && script_.events[next_].tick <= tick) {
    queue.push_back(script_.events[next_].event);
    ++next_;
  }
}

}  // namespace engine
