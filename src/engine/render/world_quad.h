// Where a picture placed in the world lands on the target: a rectangle of a size in world units,
// anchored at a pivot (0..1 across its width and height; 0.5, 0.5 is the centre), rotated about the
// pivot, then projected by the camera. Sprites, tiled quads and particles all go through this.
#pragma once

#include "engine/core/vec2.h"

#include <SDL.h>

#include "engine/render/draw_list.h"
#include "engine/render/orthographic_camera.h"

namespace engine {

class Transform;

struct WorldQuad {
  SDL_FPoint position{0, 0};  // where the pivot sits, world units
  SDL_FPoint size{1, 1};      // world units, before scale
  SDL_FPoint scale{1, 1};
  SDL_FPoint pivot{0.5f, 0.5f};
  float rotation = 0.0f;  // radians, counter-clockwise

  // A picture `size` world units large at the transform's place, scale and turn, held at `pivot`.
  static WorldQuad At(const Transform& transform, Vec2 size, Vec2 pivot);

  // The axis-aligned world box around the quad, for culling before anything is emitted.
  WorldRect Bounds() const;
  ScreenQuad ToScreen(const OrthographicCamera& camera) const;
};

}  // namespace engine
