// A weak handle to a texture in the TextureStore: an index plus a generation, so a handle to a
// released texture reads as missing instead of pointing at whatever took its slot.
#pragma once

#include <cstdint>

namespace engine {

struct TextureHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 = no texture

  bool Valid() const { return generation != 0; }
  bool operator==(const TextureHandle&) const = default;
};

}  // namespace engine
