// SwipeDirection: the eight directions a quick straight stroke is recognised in.
#pragma once

namespace handhold {

enum class SwipeDirection {
  Up = 0,
  Down = 1,
  Left = 2,
  Right = 3,
  UpLeft = 4,
  UpRight = 5,
  DownLeft = 6,
  DownRight = 7,
};

}  // namespace handhold
