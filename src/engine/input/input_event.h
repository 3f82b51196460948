// InputEvent: one queued change of input (a finger or a key), as the platform or a script
// delivers it. Touch positions are pixels, origin bottom-left.
#pragma once

#include "engine/core/vec2.h"
#include "engine/input/key.h"

namespace engine {

struct InputEvent {
  enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp };
  Kind kind = Kind::TouchDown;
  int finger = 0;
  Vec2 position;
  Key key = Key::Space;

  static InputEvent TouchDown(int finger, Vec2 p) {
    return {Kind::TouchDown, finger, p, Key::Space};
  }
  static InputEvent TouchMove(int finger, Vec2 p) {
    return {Kind::TouchMove, finger, p, Key::Space};
  }
  static InputEvent TouchUp(int finger, Vec2 p) { return {Kind::TouchUp, finger, p, Key::Space}; }
  static InputEvent TouchCancel(int finger) { return {Kind::TouchCancel, finger, {}, Key::Space}; }
  static InputEvent KeyDown(Key k) { return {Kind::KeyDown, 0, {}, k}; }
  static InputEvent KeyUp(Key k) { return {Kind::KeyUp, 0, {}, k}; }
  bool IsTouch() const { return kind <= Kind::TouchCancel; }
};

}  // namespace engine
