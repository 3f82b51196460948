// SwipeStruct: where and when (real seconds since start) a tracked finger landed. Two records are
// the same record when their finger ids match, wherever and whenever they landed.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/vec2.h"

namespace handhold {

struct SwipeStruct {
  int fingerID = 0;
  engine::Vec2 location;
  float time = 0;

  bool operator==(const SwipeStruct& other) const { return fingerID == other.fingerID; }
  // Mixes location and time (location's hash * 17 + time's hash).
  size_t GetHashCode() const;
};

}  // namespace handhold

template <>
struct std::hash<handhold::SwipeStruct> {
  size_t operator()(const handhold::SwipeStruct& s) const { return s.GetHashCode(); }
};
