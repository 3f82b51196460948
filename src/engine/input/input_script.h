// InputScript: timed touches and keys read from a small text format (see the README's "Input
// scripts"), so runs can be replayed tick for tick. One event per line:
//
//   <tick> touch down|move|up <finger> <x> <y>     pixels, origin bottom-left
//   <tick> touch cancel <finger>
//   <tick> key down|up|press <Name>                press: down at <tick>, up one tick later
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

struct InputScript {
  std::vector<TimedInputEvent> events;  // in tick order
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
