#include "engine/render/text_textures.h"

namespace engine {

namespace {
size_t Area(const TextTexture& t) {
  return static_cast<size_t>(t.width) * t.height;
}
}  // namespace

TextTextures::TextTextures(TextRenderer& text, TextureStore& store, size_t maxPixels)
    : text(text), store(store), maxPixels(maxPixels) {}

TextTextures::~TextTextures() {
  for (const Entry& entry : entries) store.Release(entry.texture.texture);
}

TextTexture TextTextures::Get(std::string_view words, const TextStyle& style) {
  std::string key = style.Key();
  key += '\x1f';  // cannot end a style key, so no text can pass for another style
  key += words;
  if (auto it = index.find(key); it != index.end()) {
    entries.splice(entries.begin(), entries, it->second);
    return it->second->texture;
  }
  const Image image = text.Render(words, style);
  TextTexture made{{}, image.width, image.height};
  if (!image.Empty()) {
    made.texture = store.Create(image);
    ++uploads;
  }
  EvictFor(Area(made));
  entries.push_front(Entry{key, made});
  index.emplace(std::move(key), entries.begin());
  pixels += Area(made);
  return made;
}

void TextTextures::EvictFor(size_t incoming) {
  // The newest string is always kept, even alone over the budget: it is about to be drawn.
  while (!entries.empty() && pixels + incoming > maxPixels) {
    Entry& oldest = entries.back();
    pixels -= Area(oldest.texture);
    store.Release(oldest.texture.texture);
    index.erase(oldest.key);
    entries.pop_back();
  }
}

}  // namespace engine
