/*
 * Fills a canvas with a caller's pattern after adding the colour stops, and spells those stops as
 * text. The canvas lives only for the painting; the image returned is a copy.
 */
#include "engine/art/gradient_paint.h"

#include <fmt/format.h>

#include "engine/art/cairo_image.h"

namespace engine {

Image PaintGradient(cairo_pattern_t* pattern, const std::vector<GradientStop>& stops, int width,
                    int height) {
  Image image;
  if (width > 0 && height > 0) {
    for (const GradientStop& stop : stops) {
      cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.colour.r / 255.0,
                                        stop.colour.g / 255.0, stop.colour.b / 255.0,
                                        stop.colour.a / 255.0);
    }
    // Pixels beyond the first and last stop take the nearest stop's colour instead of staying
    // transparent.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    CairoCanvas canvas(width, height);
    cairo_set_source(canvas.Context(), pattern);
    cairo_paint(canvas.Context());
    image = canvas.ToImage();
  }
  // Kept outside the size check, so the pattern is also released when there is nothing to paint.
  cairo_pattern_destroy(pattern);
  return image;
}

std::string StopsRecipe(const std::vector<GradientStop>& stops) {
  std::string out;
  for (const GradientStop& stop : stops) {
    if (!out.empty()) out += ',';
    out += fmt::format("{}:{}", stop.offset, stop.colour.ToHex());
  }
  return out;
}

}  // namespace engine
