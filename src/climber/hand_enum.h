// HandEnum: which of the climber's hands. The climber faces the player, so its left hand is the
// one on the right of the screen.
#pragma once

namespace handhold {

enum class HandEnum { Left = 0, Right = 1 };

}  // namespace handhold
