/*
 * Puts the summit picture above the given height and chooses one of the listed pictures at random.
 * The choice is kept in chosen_, and from then on each update asks for its texture until it is
 * ready, and again when the wanted pixel size changes. Before the first PlaceTop, updates do
 * nothing.
 */
#include "mountain/mountain_top.h"

#include <algorithm>
#include <random>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/art_service.h"

namespace handhold {

void MountainTop::PlaceTop(float height) {
  if (!myRenderer) myRenderer = GetObject().GetComponent<engine::SpriteRenderer>();
  GetTransform().SetPosition({0, height + kHeightAboveSummit, kDepth});
  const size_t count = std::max(pictureNames.size(), mountainTopTexture.size());
  // With no pictures listed there is nothing to choose; the renderer keeps what it shows.
  if (count == 0) return;
  mountainTopTexture.resize(count);
  static std::random_device unseeded;
  std::uniform_int_distribution<size_t> pick(0, count - 1);
  // Drawn outside the run's seeded sequence, so it cannot shift what the spawner draws.
  chosen_ = pick(unseeded);
  if (engine::SpriteRenderer* renderer = myRenderer.Get()) {
    renderer->sprite = mountainTopTexture[*chosen_];
  }
  ShowChosen();
}

void MountainTop::Update() {
  if (chosen_) ShowChosen();
}

void MountainTop::ShowChosen() {
  if (!chosen_ || *chosen_ >= pictureNames.size()) return;
  auto& art = engine::ArtService::Of(GetEngine());
  if (!art.HasTextures()) return;
  engine::TextureHandle& texture = mountainTopTexture[*chosen_];
  // A new screen density (a resized window) wants the picture at its new size.
  const engine::ArtSize size = art.SizeFor(pictureSize);
  if (texture.Valid() && size.width == fetchedSize_.width && size.height == fetchedSize_.height) {
    return;
  }
  const engine::TextureHandle ready = art.TextureIfReady(pictureNames[*chosen_], size);
  // Not ready yet: whatever shows now stays, and the next update asks again.
  if (!ready.Valid()) return;
  texture = ready;
  fetchedSize_ = size;
  if (engine::SpriteRenderer* renderer = myRenderer.Get()) renderer->sprite = texture;
}

}  // namespace handhold
