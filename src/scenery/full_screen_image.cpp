/*
 * Fills a rectangle of the draw list's full size, ignoring the camera, so zoom cannot move it.
 */
#include "scenery/full_screen_image.h"

namespace handhold {

void FullScreenImage::Draw(const engine::OrthographicCamera& camera, engine::DrawList& list) {
  if (color.a <= 0) return;
  const SDL_FRect screen{0, 0, static_cast<float>(list.Width()), static_cast<float>(list.Height())};
  list.AddRect(Key(), screen, color);
}

}  // namespace handhold
