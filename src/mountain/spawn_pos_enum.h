// SpawnPosEnum: the three lanes of the face, numbered as the lane draw gives them.
#pragma once

namespace handhold {

enum class SpawnPosEnum { left = 0, right = 1, centre = 2 };

}  // namespace handhold
