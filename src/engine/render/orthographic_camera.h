// The view of the world: an orthographic projection given by its half-height in world units
// (orthographicSize) and its position; the width follows the target's aspect. Screen coordinates
// are pixels with the origin at the BOTTOM-left and y up, the same as touches, so a touch converts
// to the world with one call. The draw list flips to SDL's top-left origin when it writes vertices.
#pragma once

#include <SDL.h>

namespace engine {

// An axis-aligned rectangle in world units.
struct WorldRect {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool Overlaps(const WorldRect& o) const {
    return left <= o.right && o.left <= right && bottom <= o.top && o.bottom <= top;
  }
};

class OrthographicCamera {
 public:
  float orthographicSize = 5.0f;  // half of the visible height, world units
  SDL_FPoint position{0, 0};      // world point at the centre of the view

  // The pixel size of the target drawn into; called every frame so resizing follows.
  void SetViewport(int widthPixels, int heightPixels);
  int ViewportWidth() const { return width; }
  int ViewportHeight() const { return height; }
  // Width over height of the target.
  float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
  float PixelsPerUnit() const { return static_cast<float>(height) / (2.0f * orthographicSize); }

  SDL_FPoint WorldToScreen(SDL_FPoint world) const;
  SDL_FPoint ScreenToWorld(SDL_FPoint screen) const;
  // What the camera sees, in world units.
  WorldRect VisibleRect() const;

 private:
  int width = 1080;
  int height = 1920;
};

}  // namespace engine
