/*
 * Turns key names into Key values and back through one table in which a key's enum value is its
 * index; unknown input gives nullopt or "?".
 */
#include "engine/input/key.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {
// Must keep the order of Key: Digit0 has the value 26, so kNames[26] has to be "0".
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "A",    "B",     "C",  "D",    "E",     "F",         "G",   "H",   "I",     "J",
    "K",    "L",     "M",  "N",    "O",     "P",         "Q",   "R",   "S",     "T",
    "U",    "V",     "W",  "X",    "Y",     "Z",         "0",   "1",   "2",     "3",
    "4",    "5",     "6",  "7",    "8",     "9",         "F1",  "F2",  "F3",    "F4",
    "F5",   "F6",    "F7", "F8",   "F9",    "F10",       "F11", "F12", "Space", "Escape",
    "Left", "Right", "Up", "Down", "Enter", "Backspace", "Tab"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for a negative char, hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}
}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  for (int i = 0; i < kKeyCount; ++i) {
    if (SameIgnoringCase(kNames[i], name)) return static_cast<Key>(i);
  }
  return std::nullopt;
}

// Key::Count and values outside the enum give "?", which KeyFromName does not accept.
std::string_view KeyName(Key key) {
  int i = static_cast<int>(key);
  return i >= 0 && i < kKeyCount ? kNames[i] : std::string_view("?");
}

}  // namespace engine
