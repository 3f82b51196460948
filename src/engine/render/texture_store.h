// Owns every GPU (or software) texture of one renderer. Pictures come in as straight-alpha
// engine::Image and are uploaded once, optionally under a key so the art cache and the text cache
// can ask "is this already resident?" instead of creating a texture per frame. Handles are weak:
// a released texture's handle reads as missing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/art/image.h"
#include "engine/render/texture_handle.h"

namespace engine {

struct TextureInfo {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  bool opaque = false;  // every pixel has alpha 255: drawn without blending when untinted alpha
  SDL_Rect visible{0, 0, 0, 0};  // the smallest rectangle holding every non-transparent pixel
  SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;  // how it is sampled when drawn scaled or turned
};

class TextureStore {
 public:
  explicit TextureStore(SDL_Renderer* renderer);
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // Uploads the picture. With a key, an existing texture of that key is replaced in place (the
  // handle stays the same), so re-rasterised art shows up without touching the renderers using it.
  TextureHandle Create(const Image& image, std::string_view key = {});
  // The texture stored under the key, or an invalid handle.
  TextureHandle Find(std::string_view key) const;
  // Nullptr when the handle is invalid or released.
  const TextureInfo* Get(TextureHandle handle) const;
  void Release(TextureHandle handle);
  // How the picture is sampled when drawn scaled or turned: linear (the default) or nearest.
  // Drawn 1:1 and unturned, the accelerated path samples nearest whatever this says.
  void SetScaleMode(TextureHandle handle, SDL_ScaleMode mode);
  // The picture mirrored, made on first use. SDL's software renderer can only flip through its
  // rotation path, many times slower than a plain blit, so it draws flipped sprites from these.
  // Nullptr for an invalid handle or when the store does not keep pixels (accelerated renderers).
  SDL_Texture* Mirrored(TextureHandle handle, bool flipX, bool flipY);
  size_t Count() const { return live; }

 private:
  struct Slot {
    TextureInfo info;
    std::vector<std::uint32_t> pixels;  // ARGB, kept for mirroring when drawing in software
    SDL_Texture* mirrored[3] = {nullptr, nullptr, nullptr};  // flip x, flip y, both
    std::uint32_t generation = 1;
    std::string key;
    bool used = false;
  };
  bool Upload(Slot& slot, const Image& image);
  void Destroy(Slot& slot);

  SDL_Renderer* renderer;
  bool keepPixels = false;
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
  std::unordered_map<std::string, std::uint32_t> byKey;
  size_t live = 0;
};

}  // namespace engine
