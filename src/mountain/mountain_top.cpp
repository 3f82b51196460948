#include "mountain/mountain_top.h"

#include <random>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace handhold {

void MountainTop::PlaceTop(float height) {
  if (!myRenderer) myRenderer = GetObject().GetComponent<engine::SpriteRenderer>();
  GetTransform().SetPosition({0, height + kHeightAboveSummit, kDepth});
  // With no pictures listed there is nothing to choose; the renderer keeps what it shows.
  if (mountainTopTexture.empty()) return;
  static std::random_device unseeded;
  std::uniform_int_distribution<size_t> pick(0, mountainTopTexture.size() - 1);
  if (engine::SpriteRenderer* renderer = myRenderer.Get())
    renderer->sprite = mountainTopTexture[pick(unseeded)];
}

}  // namespace handhold
