// Where the game camera puts the play area inside a view that is taller than it needs.
#pragma once

namespace handhold {

enum class CameraDockPosition { Centre = 0, Top = 1, Bottom = 2 };

}  // namespace handhold
