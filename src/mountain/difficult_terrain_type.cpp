/*
 * Gives a terrain kind its log name; a value outside the three cases leaves the switch and becomes
 * its number, so 7 gives "7".
 */
#include "mountain/difficult_terrain_type.h"

namespace handhold {

std::string DifficultTerrainTypeName(DifficultTerrainType type) {
  switch (type) {
    case DifficultTerrainType::Jagged:
      return "Jagged";
    case DifficultTerrainType::Slippery:
      return "Slippery";
    case DifficultTerrainType::Unclimbable:
      return "Unclimbable";
  }
  return std::to_string(static_cast<int>(type));
}

}  // namespace handhold
