/*
 * Keeps rendered strings in a list ordered by use, with an index of views into the list's own
 * keys. A hit moves its entry to the front; a miss renders, then evicts from the back until the
 * new picture fits.
 */
#include "engine/text/text_cache.h"

namespace engine {

TextCache::TextCache(TextRenderer& renderer, size_t maxBytes)
    : renderer(renderer), maxBytes(maxBytes) {}

std::string TextCache::KeyOf(std::string_view text, const TextStyle& style) {
  std::string key = style.Key();
  key += '\x1f';  // a unit separator cannot end a style key, so no text can fake another style
  key += text;
  return key;
}

std::shared_ptr<const Image> TextCache::Get(std::string_view text, const TextStyle& style) {
  std::string key = KeyOf(text, style);
  if (const auto it = index.find(key); it != index.end()) {
    ++hits;
    // Splicing relinks the node without moving it, so the iterator and key view in the index stay
    // valid.
    entries.splice(entries.begin(), entries, it->second);
    return it->second->image;
  }
  ++misses;
  auto image = std::make_shared<const Image>(renderer.Render(text, style));
  const size_t size = image->rgba.size();
  // Without this, an oversized picture would evict everything and still not fit.
  if (size > maxBytes) return image;
  while (!entries.empty() && bytes + size > maxBytes) {
    bytes -= entries.back().image->rgba.size();
    // The index entry goes first, because its key is a view into the string that pop_back
    // destroys.
    index.erase(entries.back().key);
    entries.pop_back();
  }
  entries.push_front(Entry{std::move(key), image});
  index.emplace(entries.front().key, entries.begin());
  bytes += size;
  return image;
}

void TextCache::Clear() {
  index.clear();
  entries.clear();
  bytes = 0;
}

}  // namespace engine
