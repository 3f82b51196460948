// SdlEventTranslator: turns SDL's finger, mouse and key events into input events. Finger
// positions come normalised with y down and leave as pixels with y up; mouse positions come in
// window points and are scaled to pixels as well. SDL's own mouse events
// made from touches (and touches made from the mouse) are skipped, so nothing is counted twice.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/input_event.h"

union SDL_Event;

namespace engine {

class SdlEventTranslator {
 public:
  // Appends the events that `event` stands for (none for events input does not use).
  void Translate(const SDL_Event& event, int screenWidth, int screenHeight,
                 std::vector<InputEvent>& out);

  // The finger id SDL's finger gets (the lowest id not held by another finger).
  int FingerFor(int64_t sdlFingerId);

 private:
  bool Held(int id) const;

  struct Finger {
    int64_t sdlId;
    int id;
  };
  std::vector<Finger> fingers_;
  bool leftDown_ = false;
  bool rightDown_ = false;
};

}  // namespace engine
