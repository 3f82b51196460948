// ScreenQuadrant: the four quarters of the screen, split at half its width and height.
#pragma once

namespace handhold {

enum class ScreenQuadrant { TopLeft = 0, TopRight = 1, BotLeft = 2, BotRight = 3 };

}  // namespace handhold
