/*
 * Scales the end points from fractions to pixels, so 0.5 across 200 is 100, and gives the new
 * pattern to PaintGradient, which destroys it.
 */
#include "engine/art/linear_gradient.h"

#include <fmt/format.h>

#include "engine/art/gradient_paint.h"

namespace engine {

std::string LinearGradient::Recipe() const {
  return fmt::format("linear {},{} {},{} {}", x0, y0, x1, y1, StopsRecipe(stops));
}

Image LinearGradient::Draw(int width, int height) const {
  return PaintGradient(
      cairo_pattern_create_linear(x0 * width, y0 * height, x1 * width, y1 * height), stops, width,
      height);
}

}  // namespace engine
