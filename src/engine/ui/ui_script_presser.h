// UiScriptPresser: plays an input script's interface lines ("ui click", "ui hold"). At the tick of
// a line it looks for a visible, enabled control carrying that label (a text at or below it), lands
// a finger of its own on the control's centre on the next tick and lifts it one tick later, or as
// many ticks later as a hold asks. A line whose label no such control carries stops the run: the
// message names the line. Visible means on screen and not covered at its centre by anything else
// that takes touches (a pop-up, a veil), so a script presses only what a player could.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/vec2.h"

namespace engine {

class Component;
class Engine;
class Input;

// The topmost visible, enabled control labelled `label`, with the screen point at its centre, or
// null.
Component* FindLabelledControl(const Engine& engine, std::string_view label,
                               Vec2* centre = nullptr);

class UiScriptPresser {
 public:
  // Called at the start of each tick, after the input has taken the tick's script lines.
  void Tick(Engine& engine, Input& input);

 private:
  struct PendingLift {
    uint64_t tick;
    int finger;
    Vec2 position;
  };
  int FreeFinger() const;

  std::vector<PendingLift> lifts_;
};

}  // namespace engine
