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
  if (image->Empty()) return {};
  return store.Create(*image, key);
}

void ArtTextures::Prepare(const std::vector<ArtRequest>& requests, int threads) {
  library.Prepare(requests, threads);
  for (const ArtRequest& request : requests) Get(request.name, request.size);
}

}  // namespace engine
