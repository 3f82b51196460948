/*
 * Turns script text into tick-stamped input events, window resizes and interface presses. Each
 * line loses its comment, is split into words, has its tick checked against the last accepted one,
 * and then goes to the branch chosen by its second word. A line that fails a check adds one
 * numbered error and is skipped while parsing goes on, so one pass reports all the bad lines. The
 * result can therefore hold entries and errors together, and Ok() tells whether the whole text was
 * valid.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>

namespace engine {

namespace {
// Splits on runs of spaces, tabs and carriage returns, so CRLF files parse like LF ones. The views
// point into the caller's text and must not outlive it.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // Trailing blanks leave start at the end of the line, which must not become an empty word.
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// The whole word must be digits: "12x" stops early at 'x', "-1" and an empty word do not parse,
// and a value too large for 64 bits sets ec.
bool ParseUInt(std::string_view s, uint64_t& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// from_chars also accepts "inf" and "nan", hence the finite check.
bool ParseFloat(std::string_view s, float& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// The largest finger id a script may use; real screens report far fewer fingers.
constexpr uint64_t kMaxFinger = 9;
// The same bound as the command line's --size.
constexpr uint64_t kMaxWindowSide = 16384;
// The longest hold a script may ask for: ten minutes of ticks.
constexpr uint64_t kMaxHoldTicks = 36000;

// "ui click \"LABEL\"" or "ui hold \"LABEL\" TICKS"; the label is everything between the quotes.
std::optional<TimedUiAction> ParseUiAction(std::string_view line, std::string_view action,
                                           std::string& error) {
  const bool hold = action == "hold";
  if (action != "click" && !hold) {
    error = fmt::format("unknown ui action '{}'; use click or hold", action);
    return std::nullopt;
  }
  const std::string usage =
      hold ? "expected 'ui hold \"LABEL\" TICKS'" : "expected 'ui click \"LABEL\"'";
  // The search for the quote starts after the action word. Only the tick's digits and "ui" stand
  // before that word, so the first match is the action itself.
  const size_t open = line.find('"', line.find(action) + action.size());
  // A missing opening quote carries npos into close, so the one test below covers both quotes.
  const size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
  if (close == std::string_view::npos) {
    error = usage + ", the label in double quotes";
    return std::nullopt;
  }
  TimedUiAction result;
  // Cut from the raw line rather than from the words, so blanks inside the label survive.
  result.label = std::string(line.substr(open + 1, close - open - 1));
  if (result.label.empty()) {
    error = usage + " with a label that is not empty";
    return std::nullopt;
  }
  std::vector<std::string_view> rest = Words(line.substr(close + 1));
  if (!hold) {
    if (!rest.empty()) {
      error = usage;
      return std::nullopt;
    }
    // A click keeps the default holdTicks of 1.
    return result;
  }
  uint64_t ticks = 0;
  // Bounded before the cast to int below; zero is refused because a hold must last at least one
  // tick.
  if (rest.size() != 1 || !ParseUInt(rest[0], ticks) || ticks == 0 || ticks > kMaxHoldTicks) {
    error = fmt::format("{}, with TICKS from 1 to {}", usage, kMaxHoldTicks);
    return std::nullopt;
  }
  result.holdTicks = static_cast<int>(ticks);
  return result;
}

}  // namespace

InputScriptParse ParseInputScript(std::string_view text) {
  InputScriptParse result;
  auto& events = result.script.events;
  uint64_t lastTick = 0;
  int lineNo = 0;
  size_t pos = 0;
  // Using <= lets the text after the last newline count as a line, even when empty. The last line
  // sets pos to size + 1, which ends the loop.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line =
        text.substr(pos, nl == std::string_view::npos ? text.size() - pos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    // A '#' inside a quoted label is part of the label.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '"') quoted = !quoted;
      if (line[i] == '#' && !quoted) {
        line = line.substr(0, i);
        break;
      }
    }
    std::vector<std::string_view> w = Words(line);
    // Blank and comment-only lines are skipped but still counted, so error numbers match the file.
    if (w.empty()) continue;
    // Only records the error; the caller must continue to drop the line.
    auto fail = [&](const std::string& message) {
      result.errors.push_back(fmt::format("line {}: {}", lineNo, message));
    };
    uint64_t tick = 0;
    if (!ParseUInt(w[0], tick) || tick == 0) {
      fail(fmt::format("'{}' is not a tick number; lines start with a tick of 1 or more", w[0]));
      continue;
    }
    // Equal ticks are fine, so several events can share one tick.
    if (tick < lastTick) {
      fail(fmt::format("tick {} comes after tick {}; keep lines in tick order", tick, lastTick));
      continue;
    }
    // From here on w[1] and w[2] exist; each branch checks its own exact length before reading
    // further.
    if (w.size() < 3) {
      fail(
          "expected 'touch down|move|up|cancel ...', 'key down|up|press NAME', 'window size W "
          "H' or 'ui click|hold \"LABEL\" ...'");
      continue;
    }
    if (w[1] == "touch") {
      std::string_view action = w[2];
      bool cancel = action == "cancel";
      if (action != "down" && action != "move" && action != "up" && !cancel) {
        fail(fmt::format("unknown touch action '{}'; use down, move, up or cancel", action));
        continue;
      }
      // Tick, "touch", action and finger make four words; the other actions add X and Y.
      size_t want = cancel ? 4 : 6;
      if (w.size() != want) {
        fail(cancel ? "expected 'touch cancel FINGER'"
                    : fmt::format("expected 'touch {} FINGER X Y'", action));
        continue;
      }
      uint64_t finger = 0;
      if (!ParseUInt(w[3], finger) || finger > kMaxFinger) {
        fail(fmt::format("'{}' is not a finger id from 0 to {}", w[3], kMaxFinger));
        continue;
      }
      int f = static_cast<int>(finger);
      if (cancel) {
        events.push_back({tick, InputEvent::TouchCancel(f)});
      } else {
        float x = 0, y = 0;
        if (!ParseFloat(w[4], x) || !ParseFloat(w[5], y)) {
          fail(fmt::format("'{} {}' is not a pixel position", w[4], w[5]));
          continue;
        }
        Vec2 p{x, y};
        events.push_back({tick, action == "down"   ? InputEvent::TouchDown(f, p)
                                : action == "move" ? InputEvent::TouchMove(f, p)
                                                   : InputEvent::TouchUp(f, p)});
      }
    } else if (w[1] == "key") {
      std::string_view action = w[2];
      if (action != "down" && action != "up" && action != "press") {
        fail(fmt::format("unknown key action '{}'; use down, up or press", action));
        continue;
      }
      if (w.size() != 4) {
        fail(fmt::format("expected 'key {} NAME'", action));
        continue;
      }
      auto key = KeyFromName(w[3]);
      if (!key) {
        fail(fmt::format("unknown key '{}'", w[3]));
        continue;
      }
      // A press on tick 5 appends ticks 5 and 6. If the next line is also on tick 5 the list reads
      // 5, 6, 5, which the stable sort at the end turns into 5, 5, 6, keeping script order within
      // a tick.
      if (action == "press") {
        events.push_back({tick, InputEvent::KeyDown(*key)});
        events.push_back({tick + 1, InputEvent::KeyUp(*key)});
      } else {
        events.push_back(
            {tick, action == "down" ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key)});
      }
    } else if (w[1] == "window") {
      uint64_t width = 0, height = 0;
      if (w[2] != "size" || w.size() != 5) {
        fail("expected 'window size WIDTH HEIGHT'");
        continue;
      }
      // Both sides are range-checked before they are narrowed to int.
      if (!ParseUInt(w[3], width) || !ParseUInt(w[4], height) || width == 0 || height == 0 ||
          width > kMaxWindowSide || height > kMaxWindowSide) {
        fail(fmt::format("'{} {}' is not a window size; give pixels from 1 to {}", w[3], w[4],
                         kMaxWindowSide));
        continue;
      }
      result.script.windowSizes.push_back(
          {tick, static_cast<int>(width), static_cast<int>(height)});
    } else if (w[1] == "ui") {
      std::string error;
      std::optional<TimedUiAction> action = ParseUiAction(line, w[2], error);
      if (!action) {
        fail(error);
        continue;
      }
      // ParseUiAction sees neither the tick nor the line number, so they are filled in here.
      action->tick = tick;
      action->line = lineNo;
      result.script.uiActions.push_back(std::move(*action));
    } else {
      fail(fmt::format("unknown event '{}'; use touch, key, window or ui", w[1]));
      continue;
    }
    // Reached only by accepted lines. A rejected line at tick 900 thus does not make a following
    // line at tick 10 count as going back.
    lastTick = tick;
  }
  // A press's release may land after a later line's events of the same tick; keep tick order.
  std::stable_sort(
      events.begin(), events.end(),
      [](const TimedInputEvent& a, const TimedInputEvent& b) { return a.tick < b.tick; });
  return result;
}

InputScriptParse LoadInputScript(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    InputScriptParse result;
    // This error has no line number, since no text was read.
    result.errors.push_back(fmt::format("cannot read input script '{}'", path));
    return result;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  // The temporary string lives until the parse returns, and the result owns copies of its labels
  // and messages, so no view into it is left behind. An empty file gives an empty script without
  // errors.
  return ParseInputScript(buffer.str());
}

}  // namespace engine
