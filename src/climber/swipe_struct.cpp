/*
 * Mixes the hashes of a record's landing point and time into one value, shifting y's hash by a bit
 * so that equal x and y do not simply cancel out in the XOR.
 */
#include "climber/swipe_struct.h"

namespace handhold {

size_t SwipeStruct::GetHashCode() const {
  const std::hash<float> h;
  const size_t locationHash = h(location.x) ^ (h(location.y) << 1);
  return locationHash * 17 + h(time);
}

}  // namespace handhold
