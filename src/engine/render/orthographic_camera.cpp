/*
 * Maps points between world units and target pixels around the camera's position, both with y up,
 * and works out the visible world rectangle.
 */
#include "engine/render/orthographic_camera.h"

#include <spdlog/spdlog.h>

namespace engine {

void OrthographicCamera::SetViewport(int widthPixels, int heightPixels) {
  // A refused size leaves the last good one in place, so the divisions by height stay finite.
  if (widthPixels <= 0 || heightPixels <= 0) {
    spdlog::warn("OrthographicCamera: viewport {}x{} ignored; pass the target's pixel size",
                 widthPixels, heightPixels);
    return;
  }
  width = widthPixels;
  height = heightPixels;
}

SDL_FPoint OrthographicCamera::WorldToScreen(SDL_FPoint world) const {
  const float ppu = PixelsPerUnit();
  return {(world.x - position.x) * ppu + width * 0.5f,
          (world.y - position.y) * ppu + height * 0.5f};
}

SDL_FPoint OrthographicCamera::ScreenToWorld(SDL_FPoint screen) const {
  // The inverse of PixelsPerUnit: at size 5 and height 1920, one pixel is 10/1920 = 1/192 unit.
  const float unitsPerPixel = 2.0f * orthographicSize / static_cast<float>(height);
  return {(screen.x - width * 0.5f) * unitsPerPixel + position.x,
          (screen.y - height * 0.5f) * unitsPerPixel + position.y};
}

WorldRect OrthographicCamera::VisibleRect() const {
  const float halfWidth = orthographicSize * Aspect();
  return {position.x - halfWidth, position.y - orthographicSize, position.x + halfWidth,
          position.y + orthographicSize};
}

}  // namespace engine
