/*
 * Turns a requested box and fit into the exact pixels a picture gets, and spells the request for
 * cache keys. Resolve first makes the aspect ratio usable, since the fits below multiply or divide
 * by it.
 */
#include "engine/art/art_size.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int Side(double value) {
  return std::max(1, static_cast<int>(std::lround(value)));
}

const char* FitName(Fit fit) {
  switch (fit) {
    case Fit::Width:
      return "width";
    case Fit::Height:
      return "height";
    case Fit::Inside:
      return "inside";
    case Fit::Stretch:
      return "stretch";
  }
  return "?";
}

}  // namespace

void ArtSize::Resolve(double aspect, int& outWidth, int& outHeight) const {
  // Negated so that NaN falls back to a square as well, along with zero, negative and infinite
  // ratios.
  if (!(aspect > 0) || !std::isfinite(aspect)) aspect = 1;
  switch (fit) {
    case Fit::Width:
      outWidth = std::max(1, width);
      outHeight = Side(outWidth / aspect);
      return;
    case Fit::Height:
      outHeight = std::max(1, height);
      outWidth = Side(outHeight * aspect);
      return;
    case Fit::Inside:
      // A box wider than the picture is limited by its height: 320x200 is 1.6, so aspect 1 gives
      // 200x200 while aspect 2 gives 320x160.
      if (static_cast<double>(width) / std::max(1, height) > aspect) {
        outHeight = std::max(1, height);
        outWidth = Side(outHeight * aspect);
      } else {
        outWidth = std::max(1, width);
        outHeight = Side(outWidth / aspect);
      }
      return;
    case Fit::Stretch:
      outWidth = std::max(1, width);
      outHeight = std::max(1, height);
      return;
  }
}

std::string ArtSize::Key() const {
  return fmt::format("{}x{}:{}", width, height, FitName(fit));
}

}  // namespace engine
