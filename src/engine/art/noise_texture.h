// A tileable fractal-noise texture tinted between two colours: clouds, dust, snow grain, and the
// ground coat under other procedural pieces.
#pragma once

#include <cstdint>
#include <string>

#include "engine/art/image.h"
#include "engine/art/rgba8.h"

namespace engine {

struct NoiseTexture {
  std::uint32_t seed = 1;
  int cellsX = 8;  // lattice cells across the image at the coarsest octave
  int cellsY = 8;
  int octaves = 4;
  float persistence = 0.5f;
  float contrast = 1;       // stretches the noise about its middle; octaves average towards grey
  Rgba8 low{0, 0, 0, 255};  // colour at noise 0
  Rgba8 high{255, 255, 255, 255};  // colour at noise 1

  std::string Recipe() const;
  // The texture at `width` x `height`; its right edge meets its left and its bottom its top.
  Image Draw(int width, int height) const;
};

}  // namespace engine
