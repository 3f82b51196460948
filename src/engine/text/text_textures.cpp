/*
 * Looks up a rendered string by a key made from style and text, and renders and uploads it on a
 * miss. A hit moves its entry to the front of the list, so eviction takes from the back.
 */
#include "engine/text/text_textures.h"

#include "engine/render/texture_store.h"

namespace engine {

TextTextures::TextTextures(TextRenderer& renderer, TextureStore& store, size_t maxBytes)
    : renderer(renderer), store(store), maxBytes(maxBytes) {}

TextTextures::~TextTextures() {
  for (const Entry& entry : entries) store.Release(entry.handle);
}

TextureHandle TextTextures::Get(std::string_view text, const TextStyle& style) {
  std::string key = "text:" + style.Key();
  key += '\x1f';
  key += text;
  if (const auto it = index.find(key); it != index.end()) {
    if (store.Get(it->second->handle)) {
      entries.splice(entries.begin(), entries, it->second);
      return it->second->handle;
    }
    // Released behind our back (the store was cleared): draw it again below.
    bytes -= it->second->bytes;
    entries.erase(it->second);
    index.erase(it);
  }
  const Image image = renderer.Render(text, style);
  if (image.Empty()) return {};
  const TextureHandle handle = store.Create(image, key);
  if (!handle.Valid()) return {};
  const size_t size = image.rgba.size();
  // An image bigger than the whole budget empties the list and is still kept.
  while (!entries.empty() && bytes + size > maxBytes) {
    store.Release(entries.back().handle);
    bytes -= entries.back().bytes;
    index.erase(entries.back().key);
    entries.pop_back();
  }
  entries.push_front(Entry{std::move(key), handle, size});
  // The index key is a view into the entry's own string, which stays put when splice moves the
  // entry.
  index.emplace(entries.front().key, entries.begin());
  bytes += size;
  return handle;
}

}  // namespace engine
