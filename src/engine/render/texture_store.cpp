#include "engine/render/texture_store.h"

#include <spdlog/spdlog.h>

#include "engine/render/alpha_bleed.h"

namespace engine {

namespace {
// Both the OpenGL and the software renderer prefer ARGB8888; uploading in that layout spares the
// software blitter a format conversion on every draw.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

bool IsOpaque(const Image& image) {
  for (size_t i = 3; i < image.rgba.size(); i += 4) {
    if (image.rgba[i] != 255) return false;
  }
  return true;
}
}  // namespace

TextureStore::TextureStore(SDL_Renderer* renderer) : renderer(renderer) {}

TextureStore::~TextureStore() {
  for (Slot& slot : slots) Destroy(slot);
}

TextureHandle TextureStore::Create(const Image& image, std::string_view key) {
  if (image.Empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
    spdlog::error("TextureStore: picture '{}' is empty or short; rasterise it before uploading",
                  key);
    return {};
  }
  if (!key.empty()) {
    auto found = byKey.find(std::string(key));
    if (found != byKey.end()) {
      Slot& slot = slots[found->second];
      Destroy(slot);
      slot.used = Upload(slot, image);
      if (!slot.used) {
        byKey.erase(found);
        --live;
        ++slot.generation;
        freeSlots.push_back(static_cast<std::uint32_t>(&slot - slots.data()));
        return {};
      }
      return {found->second, slot.generation};
    }
  }
  std::uint32_t index;
  if (!freeSlots.empty()) {
    index = freeSlots.back();
    freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  Slot& slot = slots[index];
  if (!Upload(slot, image)) {
    freeSlots.push_back(index);
    return {};
  }
  slot.used = true;
  slot.key = std::string(key);
  if (!slot.key.empty()) byKey[slot.key] = index;
  ++live;
  return {index, slot.generation};
}

bool TextureStore::Upload(Slot& slot, const Image& image) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
  if (!texture) {
    spdlog::error("TextureStore: cannot create a {}x{} texture: {}", image.width, image.height,
                  SDL_GetError());
    return false;
  }
  const bool opaque = IsOpaque(image);
  Image bled = image;
  if (!opaque) BleedTransparentEdges(bled);
  std::vector<std::uint8_t> converted(bled.rgba.size());
  SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, bled.rgba.data(),
                    image.width * 4, kTextureFormat, converted.data(), image.width * 4);
  SDL_UpdateTexture(texture, nullptr, converted.data(), image.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  slot.info = TextureInfo{texture, image.width, image.height, opaque};
  return true;
}

void TextureStore::Destroy(Slot& slot) {
  if (slot.info.texture) SDL_DestroyTexture(slot.info.texture);
  slot.info = {};
}

TextureHandle TextureStore::Find(std::string_view key) const {
  auto found = byKey.find(std::string(key));
  if (found == byKey.end()) return {};
  return {found->second, slots[found->second].generation};
}

const TextureInfo* TextureStore::Get(TextureHandle handle) const {
  if (!handle.Valid() || handle.index >= slots.size()) return nullptr;
  const Slot& slot = slots[handle.index];
  if (!slot.used || slot.generation != handle.generation) return nullptr;
  return &slot.info;
}

void TextureStore::Release(TextureHandle handle) {
  if (!Get(handle)) return;
  Slot& slot = slots[handle.index];
  Destroy(slot);
  if (!slot.key.empty()) byKey.erase(slot.key);
  slot.key.clear();
  slot.used = false;
  ++slot.generation;
  if (slot.generation == 0) slot.generation = 1;
  freeSlots.push_back(handle.index);
  --live;
}

void TextureStore::SetScaleMode(TextureHandle handle, SDL_ScaleMode mode) {
  if (const TextureInfo* info = Get(handle)) SDL_SetTextureScaleMode(info->texture, mode);
}

}  // namespace engine
