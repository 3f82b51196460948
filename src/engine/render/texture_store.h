// Owns every GPU (or software) texture of one renderer. Pictures come in as straight-alpha
// engine::Image and are uploaded once, optionally under a key so the art cache and the text cache
// can ask "is this already resident?" instead of creating a texture per frame. Handles are weak:
// a released texture's handle reads as missing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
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
  // The picture mirrored as asked and stretched to width x height, sampled as its scale mode
  // says, made on first use and kept (one size for each way of mirroring) until the picture is
  // replaced or released. SDL's software renderer stretches a scaled blit again on every draw: a
  // background drawn at twice its pixels costs a whole stretch every frame, where a copy made once
  // is then blitted 1:1. Nullptr for an invalid handle or when the store keeps no pixels.
  SDL_Texture* Stretched(TextureHandle handle, bool flipX, bool flipY, int width, int height);
  // Whether Stretched would hand out a copy it already holds for these arguments.
  bool HasStretched(TextureHandle handle, bool flipX, bool flipY, int width, int height) const;
  size_t Count() const { return live; }

 private:
  struct Slot {
    TextureInfo info;
    std::unique_ptr<std::uint32_t[]> pixels;  // ARGB, kept for mirroring when drawing in software
    SDL_Texture* mirrored[3] = {nullptr, nullptr, nullptr};  // flip x, flip y, both
    struct StretchedCopy {
      SDL_Texture* texture = nullptr;
      int width = 0;
      int height = 0;
    };
    StretchedCopy stretched[4];  // as is, flip x, flip y, both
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
