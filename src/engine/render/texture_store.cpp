/*
 * Keeps pictures as SDL textures in a vector of slots, reached through handles that carry a slot
 * index and a generation. Create converts the pixels to ARGB, measures the visible area and
 * uploads the result. Calls that take a handle go through Get, which compares generations, so a
 * released slot can be reused without old handles reaching the new picture. On a software renderer
 * the converted pixels stay in the slot, and mirrored and stretched copies are built from them on
 * demand. The renderer must outlive the store, whose destructor destroys the textures.
 */
#include "engine/render/texture_store.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

#include "engine/render/alpha_bleed.h"

namespace engine {

namespace {
// Both the OpenGL and the software renderer prefer ARGB8888; uploading in that layout spares the
// software blitter a format conversion on every draw.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

// One pass over the picture: its pixels in the texture's layout, whether all of them are opaque
// and where the visible ones lie.
VisibleArea ConvertToArgb(const Image& image, std::uint32_t* argb, bool& opaque) {
  const int w = image.width;
  const int h = image.height;
  const std::uint8_t* p = image.rgba.data();
  // Stays 255 only if every alpha is 255, since a single lower value clears at least one bit for
  // good.
  std::uint32_t alphaAnd = 255;
  // Starts inside out, so the first visible row sets all the edges through the min and max below.
  VisibleArea area{w, h, 0, 0};
  for (int y = 0; y < h; ++y) {
    int first = w, last = -1;
    for (int x = 0; x < w; ++x, p += 4) {
      const std::uint32_t a = p[3];
      *argb++ = a << 24 | static_cast<std::uint32_t>(p[0]) << 16 |
                static_cast<std::uint32_t>(p[1]) << 8 | p[2];
      alphaAnd &= a;
      if (a != 0) {
        first = std::min(first, x);
        last = x;
      }
    }
    if (last < 0) continue;
    area.x0 = std::min(area.x0, first);
    // The right and bottom edges are exclusive: visible pixels at x = 1 and 2 give x0 = 1 and x1 =
    // 3, a width of 2.
    area.x1 = std::max(area.x1, last + 1);
    area.y0 = std::min(area.y0, y);
    area.y1 = y + 1;
  }
  opaque = alphaAnd == 255;
  // A fully transparent picture never moves the inverted start values, which would otherwise give
  // a negative width.
  return area.Empty() ? VisibleArea{} : area;
}
}  // namespace

TextureStore::TextureStore(SDL_Renderer* renderer) : renderer(renderer) {
  SDL_RendererInfo info;
  // If the query fails this stays false, and Mirrored (when a flip is asked for) and Stretched
  // return nullptr.
  keepPixels = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

TextureStore::~TextureStore() {
  for (Slot& slot : slots) Destroy(slot);
}

TextureHandle TextureStore::Create(const Image& image, std::string_view key) {
  // The cast comes first so the product is computed in size_t and not in int; four bytes are
  // needed per pixel.
  if (image.Empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
    spdlog::error("TextureStore: picture '{}' is empty or short; rasterise it before uploading",
                  key);
    return {};
  }
  if (!key.empty()) {
    auto found = byKey.find(std::string(key));
    if (found != byKey.end()) {
      Slot& slot = slots[found->second];
      // Frees the mirrored and stretched copies too, since they show the old picture. The
      // generation is left alone, which keeps existing handles working.
      Destroy(slot);
      slot.used = Upload(slot, image);
      if (!slot.used) {
        byKey.erase(found);
        --live;
        // The old texture is already gone, so handles to it must stop matching before the slot is
        // offered for reuse.
        ++slot.generation;
        freeSlots.push_back(static_cast<std::uint32_t>(&slot - slots.data()));
        return {};
      }
      return {found->second, slot.generation};
    }
  }
  std::uint32_t index;
  if (!freeSlots.empty()) {
    // A reused slot keeps the generation it was left with, so its new handle differs from the ones
    // given out before.
    index = freeSlots.back();
    freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.emplace_back();
  }
  // Taken only after emplace_back, which may move the slots and leave an earlier reference
  // dangling.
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
  const size_t count = static_cast<size_t>(image.width) * image.height;
  // Left uninitialised: every pixel is written just below.
  std::unique_ptr<std::uint32_t[]> converted(new std::uint32_t[count]);
  bool opaque = false;
  const VisibleArea visible = ConvertToArgb(image, converted.get(), opaque);
  // Only a picture with transparent pixels needs its edges bled, and only around what shows.
  if (!opaque) BleedTransparentEdgesInto(image, visible, converted.get());
  SDL_UpdateTexture(texture, nullptr, converted.get(), image.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // The scale mode falls back to its linear default, matching the call above, so a nearest setting
  // has to be made again after a keyed picture is replaced.
  slot.info = TextureInfo{
      texture, image.width, image.height, opaque,
      SDL_Rect{visible.x0, visible.y0, visible.x1 - visible.x0, visible.y1 - visible.y0}};
  // Handed over after the edges are bled, so mirrored and stretched copies carry the same bled
  // colours as the main texture.
  if (keepPixels) slot.pixels = std::move(converted);
  return true;
}

// Frees only what the slot holds and resets it, so a second call does nothing. The key,
// generation, used flag and free list are left to the caller.
void TextureStore::Destroy(Slot& slot) {
  if (slot.info.texture) SDL_DestroyTexture(slot.info.texture);
  for (SDL_Texture*& mirrored : slot.mirrored) {
    if (mirrored) SDL_DestroyTexture(mirrored);
    mirrored = nullptr;
  }
  for (Slot::StretchedCopy& copy : slot.stretched) {
    if (copy.texture) SDL_DestroyTexture(copy.texture);
    copy = {};
  }
  slot.info = {};
  slot.pixels.reset();
}

SDL_Texture* TextureStore::Mirrored(TextureHandle handle, bool flipX, bool flipY) {
  if (!Get(handle)) return nullptr;
  Slot& slot = slots[handle.index];
  if (!flipX && !flipY) return slot.info.texture;
  if (!slot.pixels) return nullptr;
  // Unflipped requests returned above, so this index has no entry for them, unlike the one
  // Stretched uses, where 0 means as is.
  const int variant = flipX && flipY ? 2 : (flipY ? 1 : 0);
  if (slot.mirrored[variant]) return slot.mirrored[variant];
  const int w = slot.info.width;
  const int h = slot.info.height;
  std::vector<std::uint32_t> flipped(static_cast<size_t>(w) * h);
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

SDL_Texture* TextureStore::Stretched(TextureHandle handle, bool flipX, bool flipY, int width,
                                     int height) {
  if (!Get(handle) || width <= 0 || height <= 0) return nullptr;
  Slot& slot = slots[handle.index];
  if (!slot.pixels) return nullptr;
  Slot::StretchedCopy& copy = slot.stretched[(flipX ? 1 : 0) + (flipY ? 2 : 0)];
  if (copy.texture && copy.width == width && copy.height == height) return copy.texture;
  const int w = slot.info.width;
  const int h = slot.info.height;
  std::vector<std::uint32_t> out(static_cast<size_t>(width) * height);
  if (slot.info.scaleMode == SDL_ScaleModeNearest) {
    // Each output pixel takes the source pixel under its centre.
    std::vector<int> column(width);
    for (int x = 0; x < width; ++x) {
      // Doubling keeps the half-pixel centre in whole numbers: stretching 2 pixels to 4 gives 2/8,
      // 6/8, 10/8 and 14/8, so source pixels 0, 0, 1, 1.
      const int sx = static_cast<int>((2 * static_cast<int64_t>(x) + 1) * w / (2 * width));
      column[x] = flipX ? w - 1 - sx : sx;
    }
    for (int y = 0; y < height; ++y) {
      int sy = static_cast<int>((2 * static_cast<int64_t>(y) + 1) * h / (2 * height));
      if (flipY) sy = h - 1 - sy;
      const std::uint32_t* row = slot.pixels.get() + static_cast<size_t>(sy) * w;
      std::uint32_t* to = out.data() + static_cast<size_t>(y) * width;
      for (int x = 0; x < width; ++x) to[x] = row[column[x]];
    }
  } else {
    // Both surfaces only wrap existing buffers, so freeing them below leaves the slot's pixels and
    // the output intact.
    SDL_Surface* from =
        SDL_CreateRGBSurfaceWithFormatFrom(slot.pixels.get(), w, h, 32, w * 4, kTextureFormat);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), width, height, 32, width * 4,
                                                         kTextureFormat);
    const bool stretched = from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    if (!stretched) return nullptr;
    if (flipX) {
      for (int y = 0; y < height; ++y) {
        std::uint32_t* row = out.data() + static_cast<size_t>(y) * width;
        std::reverse(row, row + width);
      }
    }
    if (flipY) {
      // Stops at half the height, or each pair would be swapped back. With 5 rows, 0 and 4 then 1
      // and 3 trade places, and row 2 stays.
      for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(out.data() + static_cast<size_t>(y) * width,
                         out.data() + static_cast<size_t>(y + 1) * width,
                         out.data() + static_cast<size_t>(height - 1 - y) * width);
      }
    }
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, out.data(), width * 4);
  // The previous size is dropped only once its replacement exists, so a failure above keeps it.
  // Pointers handed out for that size end here.
  if (copy.texture) SDL_DestroyTexture(copy.texture);
  copy = {texture, width, height};
  return texture;
}

bool TextureStore::HasStretched(TextureHandle handle, bool flipX, bool flipY, int width,
                                int height) const {
  if (!Get(handle)) return false;
  const Slot::StretchedCopy& copy =
      slots[handle.index].stretched[(flipX ? 1 : 0) + (flipY ? 2 : 0)];
  return copy.texture && copy.width == width && copy.height == height;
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
  // Points into the slot vector, so a later Create that grows it leaves this pointer dangling;
  // fetch it again instead of storing it.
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
  // Generation 0 means no texture, so a counter that wraps round skips it; otherwise handles to
  // this slot would read as invalid.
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
