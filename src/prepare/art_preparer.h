// Draws every SVG picture of the content ahead of time at a ladder of sizes, each a quarter of the
// one before in either side, into one pack (see engine/art/prepared_art.h). Shrinking by up to
// four with the area average looks as good as drawing small, and a ladder of halves would
// nearly double the download: small sizes compress far worse per pixel than large ones. The largest
// size is `largestScale` pixels per SVG unit: the pictures' units are a 1080 x 1920 screen's
// pixels, so a scale of 1.6 covers a phone of 2560 pixels' height (390 x 844 points at three pixels
// a point), and the ladder goes down to a thumbnail, so every smaller screen is answered by
// shrinking a little.
#pragma once

#include <filesystem>
#include <string>

#include "engine/art/prepared_art.h"

namespace handhold {

struct ArtPreparation {
  double largestScale = 1.6;
  int ladderStep = 4;     // each size's sides divided by this gives the next
  int smallestSide = 32;  // the ladder stops at the first size whose longer side is this or less
  int threads = 4;
};

// Every *.svg under `artDirectory`, named as the art library names it. Pictures that do not draw
// are logged and left out; `error` names the first of them.
engine::PreparedArtPack PreparePictures(const std::filesystem::path& artDirectory,
                                        const ArtPreparation& how, std::string& error);

}  // namespace handhold
