// Where things stand in the game scene, in world units (one unit is one metre of the face). The
// climber starts low on the face with the floor just under its body; the view follows it up.
// Kill areas and the spawner anchor ride with the camera, outside the view.
#pragma once

#include <cstdint>

#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

namespace handhold {

struct GameSceneLayout {
  static constexpr engine::Vec3 kClimberStart{0, 3, 0};
  // Keeps the climber in the lower part of the view, with the face above it in sight.
  static constexpr engine::Vec3 kCameraFollowOffset{0, 4, -10};
  // The floor trigger's top edge sits just under the climber's body at the start, so a climber
  // sliding below its start drops into it at once.
  static constexpr float kFloorTop = 2.2f;
  static constexpr engine::Vec2 kFloorSize{60, 6};
  // The ground drawn under the face: its top edge is the foot of the wall.
  static constexpr float kGroundTop = 1.4f;
  // How far neighbouring pictures of the wall and the ground overlap (a few pixels on any
  // screen), so an edge that falls between pixels never leaves a hairline gap.
  static constexpr float kSeamOverlap = 0.04f;
  // Just in front of the wall, behind everything on it.
  static constexpr int kGroundSortingLayer = -9;
  // Ground pieces across: the centre one and neighbours on each side, wide enough for landscape.
  static constexpr int kGroundColumns = 5;

  // Relative to the view's centre. Birds enter 7 to 20 units below the anchor and 9 to either
  // side, so the kill areas keep clear of those places.
  static constexpr engine::Vec3 kSpawnerAnchor{0, 10, 0};
  static constexpr engine::Vec3 kKillAreaBottom{0, -15, 0};
  static constexpr engine::Vec2 kKillAreaBottomSize{60, 6};
  static constexpr float kKillAreaSideX = 18;
  static constexpr engine::Vec2 kKillAreaSideSize{4, 60};

  // Collision categories: the floor and the kill areas meet only ordinary shapes (the climber,
  // hazards, pickups), never each other, so a kill area passing the floor leaves it alone.
  static constexpr uint16_t kDefaultCategory = 0x0001;
  static constexpr uint16_t kFloorCategory = 0x0002;
  static constexpr uint16_t kKillAreaCategory = 0x0004;
};

}  // namespace handhold
