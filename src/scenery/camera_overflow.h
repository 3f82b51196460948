// Which way the game camera may let the screen cut off part of the play area.
#pragma once

namespace handhold {

enum class CameraOverflow { None = 0, Vertical = 1, Horizontal = 2 };

}  // namespace handhold
