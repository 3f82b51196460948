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
  bool Finished() const { return next_ >= script_.events.size(); }

 private:
  InputScript script_;
  size_t next_ = 0;
};

}  // namespace engine
