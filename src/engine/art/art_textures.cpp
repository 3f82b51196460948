/*
 * Finds textures by a key of name and size, and on a miss has the library's picture uploaded under
 * that key. GetIfReady guards the same path with two conditions; Prepare fills the library before
 * walking it.
 */
#include "engine/art/art_textures.h"

#include <fmt/format.h>

#include "engine/render/texture_store.h"

namespace engine {

std::string ArtTextures::KeyOf(std::string_view name, const ArtSize& size) {
  return fmt::format("art:{}@{}", name, size.Key());
}

TextureHandle ArtTextures::Get(std::string_view name, const ArtSize& size) {
  const std::string key = KeyOf(name, size);
  if (const TextureHandle found = store.Find(key); found.Valid()) return found;
  const auto image = library.Get(name, size);
  // Nothing is stored for an empty picture, so the next call asks the library again.
  if (image->Empty()) return {};
  const TextureHandle texture = store.Create(*image, key);
  // The texture holds the picture now: the library's copy would only double the memory.
  if (texture.Valid()) library.Forget(name, size);
  return texture;
}

TextureHandle ArtTextures::GetIfReady(std::string_view name, const ArtSize& size, bool mayUpload) {
  const std::string key = KeyOf(name, size);
  if (const TextureHandle found = store.Find(key); found.Valid()) return found;
  // Checked before Get, which would ask the library even for a picture that is not ready.
  if (!mayUpload || !library.IsReady(name, size)) return {};
  return Get(name, size);
}

void ArtTextures::Prepare(const std::vector<ArtRequest>& requests, int threads) {
  library.Prepare(requests, threads);
  for (const ArtRequest& request : requests) Get(request.name, request.size);
}

}  // namespace engine
