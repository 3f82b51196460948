// The browser's FindFontFile: no fontconfig in a page. The web build packs the fonts the game uses
// (from Debian's font packages) into its file system as share/handhold/fonts/<family without
// spaces>.ttf and <...>-Bold.ttf, the way the font packages name them.
#include <spdlog/spdlog.h>

#include <string>
#include <system_error>

#include "engine/text/font_finder.h"

namespace engine {

std::filesystem::path FindFontFile(std::string_view family, FontWeight weight) {
  std::string stem;
  for (char c : family) {
    if (c != ' ') stem += c;
  }
  const std::filesystem::path path = std::filesystem::path("/share/handhold/fonts") /
                                     (stem + (weight == FontWeight::Bold ? "-Bold" : "") + ".ttf");
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    spdlog::error("The font {} is not packed into the web build (looked for {})", family,
                  path.string());
    return {};
  }
  return path;
}

}  // namespace engine
