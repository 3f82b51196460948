// PlayArea: positions independent of the window's size. The screen is a grid of kUnitsX by
// kUnitsY play-area units (a pixel of a 1080 x 1920 screen, about what a touch screen resolves),
// and every touch is snapped to it as it is taken, so a live run and its replay see the same
// positions, and a replay recorded at 540 x 960 gives exactly twice its pixels at 1080 x 1920.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/vec2.h"

namespace engine {

struct PlayAreaPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const PlayAreaPoint&) const = default;
};

struct PlayArea {
  static constexpr int32_t kUnitsX = 1080;
  static constexpr int32_t kUnitsY = 1920;

  int width = 1080;
  int height = 1920;

  PlayAreaPoint ToUnits(Vec2 pixels) const {
    return {static_cast<int32_t>(std::lround(static_cast<double>(pixels.x) * kUnitsX / width)),
            static_cast<int32_t>(std::lround(static_cast<double>(pixels.y) * kUnitsY / height))};
  }
  // Multiplies before it divides: with a power-of-two ratio between two screens the pixels are
  // exact multiples of each other.
  Vec2 ToPixels(PlayAreaPoint units) const {
    return {static_cast<float>(static_cast<double>(units.x) * width / kUnitsX),
            static_cast<float>(static_cast<double>(units.y) * height / kUnitsY)};
  }
  Vec2 Snap(Vec2 pixels) const { return ToPixels(ToUnits(pixels)); }
};

}  // namespace engine
