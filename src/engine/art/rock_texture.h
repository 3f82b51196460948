// Procedural rock: a noise-tinted fill between a dark and a light tone with optional layering,
// crack lines and grain, tileable in x and y so terrain and background strips repeat seamlessly.
// `levels` posterises the tones into flat cartoon bands, matching the vector art.
#pragma once

#include <cstdint>
#include <string>

#include "engine/art/image.h"
#include "engine/art/rgba8.h"

namespace engine {

struct RockTexture {
  std::uint32_t seed = 1;
  Rgba8 light{0xB0, 0x7A, 0x4F, 255};  // dirt rock by default
  Rgba8 dark{0x7A, 0x52, 0x34, 255};
  int cellsX = 4;  // coarse noise cells across the image
  int cellsY = 4;
  int octaves = 5;
  float contrast = 1.8f;  // stretch of the noise about its middle
  int layers = 6;         // horizontal strata over the height (whole, so the texture tiles)
  float strata = 0.35f;   // how strongly the strata show; 0 for none
  float cracks = 0.5f;    // darkness of crack lines; 0 for none
  float grain = 0.06f;    // fine brightness jitter; 0 for none
  int levels = 0;         // flat tone bands; 0 for a smooth blend

  std::string Recipe() const;
  Image Draw(int width, int height) const;
};

}  // namespace engine
