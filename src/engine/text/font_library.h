// The open fonts of the game: one SDL_ttf font per weight, size and outline thickness, opened on
// first use from the files fontconfig finds for the family. Keeping outlined fonts apart spares
// SDL_ttf from flushing its glyph cache every time an outline is switched on and off.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "engine/text/font_finder.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
 public:
  explicit FontLibrary(std::string family = "DejaVu Sans");
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // False when SDL_ttf did not start or the family has no font file (both logged).
  bool Ok() const { return started && !files[0].empty() && !files[1].empty(); }
  // The open font, or nullptr (logged once) when it cannot be opened.
  TTF_Font* Get(FontWeight weight, int size, int outline = 0);
  const std::filesystem::path& File(FontWeight weight) const { return files[Index(weight)]; }

 private:
  static int Index(FontWeight weight) { return weight == FontWeight::Bold ? 1 : 0; }

  bool started = false;
  std::filesystem::path files[2];
  std::map<std::tuple<int, int, int>, TTF_Font*> fonts;  // (weight, size, outline); null: failed
};

}  // namespace engine
