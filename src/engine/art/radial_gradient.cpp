/*
 * Turns the gradient's fractions into pixel positions for a Cairo pattern that PaintGradient
 * paints.
 */
#include "engine/art/radial_gradient.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/art/gradient_paint.h"

namespace engine {

std::string RadialGradient::Recipe() const {
  return fmt::format("radial {},{} r={} {}", cx, cy, radius, StopsRecipe(stops));
}

Image RadialGradient::Draw(int width, int height) const {
  const double x = cx * width, y = cy * height;
  // Measured against the smaller side: 0.5 on a 200 x 100 image gives 50 pixels.
  const double r = radius * std::min(width, height);
  return PaintGradient(cairo_pattern_create_radial(x, y, 0, x, y, r), stops, width, height);
}

}  // namespace engine
