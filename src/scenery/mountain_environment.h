// MountainEnvironment: the environments of the face behind the climber, bottom to top dirt, ice
// and snow with a transition between each, and the open sky above a timed climb's summit.
#pragma once

#include <string>

namespace handhold {

enum class MountainEnvironment {
  Sky = 0,
  Dirt = 1,
  Ice = 2,
  DirtToIce = 3,
  Snow = 4,
  IceToSnow = 5,
};

// The member's own name ("DirtToIce"); the number as text for a value outside the enumeration.
std::string MountainEnvironmentName(MountainEnvironment environment);

}  // namespace handhold
