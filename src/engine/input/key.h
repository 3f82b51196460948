// Key: the keyboard keys the game and its tools read, with the names input scripts use for them
// ("A".."Z", "0".."9", "F1".."F12", "Space", "Escape", "Left", "Right", "Up", "Down", "Enter",
// "Backspace", "Tab"). Names are matched without regard to case.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Key {
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Space,
  Escape,
  Left,
  Right,
  Up,
  Down,
  Enter,
  Backspace,
  Tab,
  Count
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

}  // namespace engine
