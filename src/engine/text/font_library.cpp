/*
 * Opens fonts on demand and keeps them until destruction, so callers borrow the pointers and must
 * not close them. Both font files are located once, in the constructor.
 */
#include "engine/text/font_library.h"

#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

FontLibrary::FontLibrary(std::string family) {
  // TTF_Init counts its callers, so several libraries (and tests) can share SDL_ttf.
  started = TTF_Init() == 0;
  if (!started) spdlog::error("SDL_ttf could not start: {}", TTF_GetError());
  files[0] = FindFontFile(family, FontWeight::Regular);
  files[1] = FindFontFile(family, FontWeight::Bold);
}

FontLibrary::~FontLibrary() {
  // Fonts are closed before TTF_Quit, which may shut the library they depend on.
  for (auto& [key, font] : fonts) {
    if (font) TTF_CloseFont(font);
  }
  if (started) TTF_Quit();
}

TTF_Font* FontLibrary::Get(FontWeight weight, int size, int outline) {
  // Clamping comes before the key is built, so sizes 0 and 1 share one font.
  size = std::max(1, size);
  outline = std::max(0, outline);
  const auto key = std::make_tuple(Index(weight), size, outline);
  if (const auto it = fonts.find(key); it != fonts.end()) return it->second;
  TTF_Font* font = nullptr;
  const std::filesystem::path& file = files[Index(weight)];
  if (started && !file.empty()) {
    font = TTF_OpenFont(file.c_str(), size);
    if (!font) spdlog::error("Font {} could not be opened: {}", file.string(), TTF_GetError());
  }
  if (font && outline > 0) TTF_SetFontOutline(font, outline);
  // Failures are stored as null too, so a bad font is neither retried nor logged again.
  fonts.emplace(key, font);
  return font;
}

}  // namespace engine
