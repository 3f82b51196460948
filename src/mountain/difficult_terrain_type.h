// DifficultTerrainType: the three kinds of difficult terrain on the face, and the names the logs
// use for them.
#pragma once

#include <string>

namespace handhold {

enum class DifficultTerrainType {
  Jagged = 0,
  Slippery = 1,
  Unclimbable = 2,
};

// The member's own name ("Slippery"); the number as text for a value outside the enumeration.
std::string DifficultTerrainTypeName(DifficultTerrainType type);

}  // namespace handhold
