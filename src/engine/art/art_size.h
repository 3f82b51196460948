// The size a picture is asked for: a box in pixels and how the picture's own aspect ratio is fitted
// to it. Part of every cache key, so the same request always names the same pixels.
#pragma once

#include <string>

namespace engine {

enum class Fit {
  Width,   // exactly `width` wide; the height follows the aspect ratio (`height` is ignored)
  Height,  // exactly `height` tall; the width follows the aspect ratio (`width` is ignored)
  Inside,  // the largest size inside `width` x `height` with the aspect ratio
  Stretch  // exactly `width` x `height`, aspect ignored (procedural textures, tiles)
};

struct ArtSize {
  int width = 0;
  int height = 0;
  Fit fit = Fit::Inside;

  // The pixel size a picture of `aspect` (width / height) gets; each side at least 1 pixel.
  void Resolve(double aspect, int& outWidth, int& outHeight) const;
  // A stable spelling for cache keys: "320x200:inside".
  std::string Key() const;

  friend bool operator==(const ArtSize&, const ArtSize&) = default;
};

}  // namespace engine
