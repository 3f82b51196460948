// InputScript: timed touches and keys read from a small text format (see the README's "Input
// scripts"), so runs can be replayed tick for tick. One event per line:
//
//   <tick> touch down|move|up <finger> <x> <y>     pixels, origin bottom-left
//   <tick> touch cancel <finger>
//   <tick> key down|up|press <Name>                press: down at <tick>, up one tick later
//   <tick> window size <width> <height>            the window (or headless frame) is resized
//   <tick> ui click "LABEL"                        press and release the control labelled LABEL
//   <tick> ui hold "LABEL" <ticks>                 hold it down that many ticks
//
// Ticks count from 1 (the first tick) and never go back; '#' starts a comment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

struct TimedInputEvent {
  uint64_t tick = 0;
  InputEvent event;
};

// A scripted resize: before tick `tick` runs, the window becomes width x height pixels.
struct TimedWindowSize {
  uint64_t tick = 0;
  int width = 0;
  int height = 0;
  bool operator==(const TimedWindowSize&) const = default;
};

// A press of an interface control found by its label at tick `tick`: the interface presses it on
// the next tick and lifts one tick later (holdTicks later for a hold). `line` is the script's line,
// for the message that fails the run when no visible, enabled control carries the label.
struct TimedUiAction {
  uint64_t tick = 0;
  int line = 0;
  std::string label;
  int holdTicks = 1;
};

struct InputScript {
  std::vector<TimedInputEvent> events;       // in tick order
  std::vector<TimedWindowSize> windowSizes;  // in tick order; the app applies them
  std::vector<TimedUiAction> uiActions;      // in tick order; the interface plays them
};

struct InputScriptParse {
  InputScript script;
  std::vector<std::string> errors;  // "line 3: ...", empty when the text is valid
  bool Ok() const { return errors.empty(); }
};

InputScriptParse ParseInputScript(std::string_view text);
// Reads and parses a file; an unreadable file is one error.
InputScriptParse LoadInputScript(const std::string& path);

}  // namespace engine
