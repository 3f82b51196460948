// A picture drawn by code instead of an SVG file: the recipe's parameters spelled out as text
// (which is what the disk cache hashes) and the function that draws it at a pixel size.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/art/image.h"

namespace engine {

struct ProceduralArt {
  std::string recipe;                                // every parameter; equal recipes, equal pixels
  std::function<Image(int width, int height)> draw;  // must be safe to call from worker threads
  double aspect = 1;                                 // width / height, for the fits that keep it

  // Wraps a recipe type with `std::string Recipe() const` and `Image Draw(int, int) const`.
  template <class Recipe>
  static ProceduralArt From(Recipe r, double aspect = 1) {
    std::string key = r.Recipe();
    return ProceduralArt{
        std::move(key), [r = std::move(r)](int width, int height) { return r.Draw(width, height); },
        aspect};
  }
};

}  // namespace engine
