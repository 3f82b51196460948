// What the two gradient recipes share: filling a Cairo canvas with a pattern of colour stops, and
// spelling the stops for a cache key.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "engine/art/image.h"
#include "engine/art/rgba8.h"

namespace engine {

// Adds `stops` to `pattern`, paints a `width` x `height` canvas with it and returns the pixels.
// Takes ownership of `pattern`.
Image PaintGradient(cairo_pattern_t* pattern, const std::vector<GradientStop>& stops, int width,
                    int height);

// "0:#rrggbbaa,1:#rrggbbaa"
std::string StopsRecipe(const std::vector<GradientStop>& stops);

}  // namespace engine
