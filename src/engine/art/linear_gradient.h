// A linear gradient filling a whole image (the sky's light-to-deep blue, panel sheens), drawn with
// Cairo. Positions are fractions of the image so one recipe serves every screen size.
#pragma once

#include <string>
#include <vector>

#include "engine/art/image.h"
#include "engine/art/rgba8.h"

namespace engine {

struct LinearGradient {
  float x0 = 0, y0 = 0;  // where the first stop sits, as fractions of width and height
  float x1 = 0, y1 = 1;  // where the last stop sits (default: top to bottom)
  std::vector<GradientStop> stops;

  std::string Recipe() const;
  Image Draw(int width, int height) const;
};

}  // namespace engine
