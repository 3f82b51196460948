// A radial gradient filling a whole image (glows, vignettes, the soft highlight on round shapes),
// drawn with Cairo. Centre and radius are fractions of the image so it scales with the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/art/image.h"
#include "engine/art/rgba8.h"

namespace engine {

struct RadialGradient {
  float cx = 0.5f, cy = 0.5f;       // centre, as fractions of width and height
  float radius = 0.5f;              // as a fraction of the smaller side
  std::vector<GradientStop> stops;  // offset 0 at the centre, 1 at the radius and beyond

  std::string Recipe() const;
  Image Draw(int width, int height) const;
};

}  // namespace engine
