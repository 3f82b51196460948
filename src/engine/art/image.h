// A picture in memory: straight (non-premultiplied) RGBA, 8 bits a channel, rows top to bottom.
// The art pipeline produces these; the renderer uploads them to textures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  bool Empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* Pixel(int x, int y) {
    return rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
  }
  const std::uint8_t* Pixel(int x, int y) const {
    return rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
  }
  static Image Blank(int width, int height) {
    return Image{width, height,
                 std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
  }
};

}  // namespace engine
