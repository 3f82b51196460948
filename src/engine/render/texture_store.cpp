#include "engine/render/texture_store.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>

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

SDL_Rect VisibleBounds(const Image& image) {
  int minX = image.width, minY = image.height, maxX = -1, maxY = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.Pixel(x, y)[3] == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return {0, 0, 0, 0};
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}
}  // namespace

TextureStore::TextureStore(SDL_Renderer* renderer) : renderer(renderer) {
  SDL_RendererInfo info;
  keepPixels = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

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
  // Only a picture with transparent pixels needs its edges bled, so only that one is copied: an
  // opaque, screen-sized background goes up without a second copy of its pixels.
  std::optional<Image> bled;
  if (!opaque) {
    bled = image;
    BleedTransparentEdges(*bled);
  }
  const Image& source = bled ? *bled : image;
  std::vector<std::uint32_t> converted(static_cast<size_t>(image.width) * image.height);
  SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, source.rgba.data(),
                    image.width * 4, kTextureFormat, converted.data(), image.width * 4);
  SDL_UpdateTexture(texture, nullptr, converted.data(), image.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  slot.info =
      TextureInfo{texture, image.width, image.height, opaque,
                  opaque ? SDL_Rect{0, 0, image.width, image.height} : VisibleBounds(image)};
  if (keepPixels) slot.pixels = std::move(converted);
  return true;
}

void TextureStore::Destroy(Slot& slot) {
  if (slot.info.texture) SDL_DestroyTexture(slot.info.texture);
  for (SDL_Texture*& mirrored : slot.mirrored) {
    if (mirrored) SDL_DestroyTexture(mirrored);
    mirrored = nullptr;
  }
  slot.info = {};
  slot.pixels.clear();
}

SDL_Texture* TextureStore::Mirrored(TextureHandle handle, bool flipX, bool flipY) {
  if (!Get(handle)) return nullptr;
  Slot& slot = slots[handle.index];
  if (!flipX && !flipY) return slot.info.texture;
  if (slot.pixels.empty()) return nullptr;
  const int variant = flipX && flipY ? 2 : (flipY ? 1 : 0);
  if (slot.mirrored[variant]) return slot.mirrored[variant];
  const int w = slot.info.width;
  const int h = slot.info.height;
  std::vector<std::uint32_t> flipped(slot.pixels.size());
  for (int y = 0; y < h; ++y) {
    const int sy = flipY ? h - 1 - y : y;
    for (int x = 0; x < w; ++x) {
      flipped[static_cast<size_t>(y) * w + x] =
          slot.pixels[static_cast<size_t>(sy) * w + (flipX ? w - 1 - x : x)];
    }
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, flipped.data(), w * 4);
  SDL_SetTextureScaleMode(texture, slot.info.scaleMode);
  slot.mirrored[variant] = texture;
  return texture;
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
  if (!Get(handle)) return;
  Slot& slot = slots[handle.index];
  slot.info.scaleMode = mode;
  SDL_SetTextureScaleMode(slot.info.texture, mode);
  for (SDL_Texture* mirrored : slot.mirrored) {
    if (mirrored) SDL_SetTextureScaleMode(mirrored, mode);
  }
}

}  // namespace engine
