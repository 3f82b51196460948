// InputScriptPlayer: hands a script's events to the input queue when their tick comes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/input_script.h"

namespace engine {

class InputScriptPlayer {
 public:
  explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

  // Appends every event due at or before tick.
  void Feed(uint64_t tick, std::vector<InputEvent>& queue);
  // Appends every interface press due at or before tick.
  void FeedUiActions(uint64_t tick, std::vector<TimedUiAction>& due);
  bool Finished() const {
    return next_ >= script_.events.size() && nextUi_ >= script_.uiActions.size();
  }

 private:
  InputScript script_;
  size_t next_ = 0;
  size_t nextUi_ = 0;
};

}  // namespace engine
