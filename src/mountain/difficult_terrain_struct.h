// DifficultTerrainStruct: what the terrain spawner remembers of a piece a kill area removed, so
// the piece can be rebuilt where it stood when the climber falls back to it.
#pragma once

#include "mountain/difficult_terrain_type.h"

namespace handhold {

struct DifficultTerrainStruct {
  DifficultTerrainType terrainType = DifficultTerrainType::Jagged;
  float centre = 0;  // the piece's world y when it was removed (its lower edge)
  float scale = 0;   // its height

  DifficultTerrainStruct(DifficultTerrainType _type, float _centre, float _scale)
      : terrainType(_type), centre(_centre), scale(_scale) {}

  // The piece's upper edge.
  float GetTopPoint() const { return centre + scale; }
};

}  // namespace handhold
