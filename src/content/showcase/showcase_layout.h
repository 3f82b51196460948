// Where things stand in the showcase, in world units (y up; the view is the 9 x 16 play area
// around the camera) and, for the panel, in reference pixels of the 1080 x 1920 canvas. The face
// reaches well above and below what the camera can see at once, so most of the scene is off
// screen at any moment and costs nothing to draw.
#pragma once

#include <array>

#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/render/color.h"

namespace handhold {

struct ShowcaseLayout {
  static constexpr float kViewHalfHeight = 8;

  // The rock face: background pieces repeated across and up, two columns wide so a swaying,
  // shaking camera never sees past their sides; dirt below, the climb into ice on the top row.
  static constexpr engine::Vec2 kBackgroundTile{9, 10};
  static constexpr float kBackgroundColumns = 2;
  static constexpr float kBackgroundDirtRows = 3;
  static constexpr float kBackgroundBottom = -10;

  // The follow target's loop: up one zig-zag of the face and down another.
  static constexpr std::array<engine::Vec2, 8> kClimberPath{{{0, 2},
                                                             {1.1f, 6},
                                                             {-1.1f, 10},
                                                             {0.9f, 14},
                                                             {0, 18.5f},
                                                             {-1.2f, 14.5f},
                                                             {1.2f, 9.5f},
                                                             {-0.9f, 5.5f}}};
  static constexpr float kClimberSpeed = 2.2f;
  // Keeps the climber above the panel, in the upper part of the view.
  static constexpr engine::Vec3 kFollowOffset{0, -2.5f, -10};
  static constexpr engine::Vec3 kFollowDamping{0.8f, 0.5f, 0};
  static constexpr engine::Vec3 kShakeAmplitude{0.22f, 0.22f, 0};
  static constexpr engine::Vec3 kShakeFrequency{9, 11, 0};

  static constexpr std::array<engine::Vec3, 6> kRocks{{{-3.4f, 0.8f, 0},
                                                       {3.0f, 7.5f, 0},
                                                       {-2.8f, 12.5f, 0},
                                                       {3.2f, 17, 0},
                                                       {-3.3f, 21, 0},
                                                       {2.7f, 24.5f, 0}}};
  static constexpr std::array<engine::Vec2, 9> kCoins{{{-1.8f, 8.2f},
                                                       {-0.9f, 8.7f},
                                                       {0, 8.9f},
                                                       {0.9f, 8.7f},
                                                       {1.8f, 8.2f},
                                                       {-2.2f, 16.5f},
                                                       {-1.5f, 17.2f},
                                                       {2.0f, 20.5f},
                                                       {2.6f, 21.2f}}};
  // Birds fly across and back at these heights.
  static constexpr std::array<float, 2> kBirdHeights{11.5f, 20};
  static constexpr float kBirdReach = 3.3f;
  static constexpr float kBirdCrossingSeconds = 3.5f;

  static constexpr engine::Vec3 kFountain{-2.4f, 4.6f, 0};
  static constexpr float kFountainRate = 60;  // sparks per second, the slider's start
  static constexpr float kFountainMaxRate = 200;

  // Jagged and slippery patches, tiled up the face.
  static constexpr engine::Vec3 kJagged{3.4f, 11.5f, 0};
  static constexpr engine::Vec3 kSlippery{-3.4f, 16, 0};

  static constexpr engine::Color kSkin = engine::Color::FromHex(0xEEBCA1);
  static constexpr engine::Color kAccent = engine::Color::FromHex(0xFFD71E);
  static constexpr engine::Color kOutline = engine::Color::FromHex(0x2B2B2B);

  // Sorting layers, back to front as the art direction orders them.
  static constexpr int kBackgroundLayer = -10;
  static constexpr int kTerrainLayer = -5;
  static constexpr int kPickupLayer = 0;
  static constexpr int kClimberLayer = 5;
  static constexpr int kHandLayer = 6;
  static constexpr int kEffectLayer = 7;

  // The panel: a band along the bottom of the screen.
  static constexpr float kPanelMargin = 36;
  static constexpr float kPanelHeight = 590;
};

}  // namespace handhold
