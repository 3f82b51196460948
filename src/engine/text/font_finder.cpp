/*
 * Asks fontconfig for the closest upright font of a family and weight, then accepts it only if the
 * family really is the one requested. Failure is logged and gives an empty path.
 */
#include "engine/text/font_finder.h"

#include <fontconfig/fontconfig.h>
#include <spdlog/spdlog.h>
#include <strings.h>

#include <string>

namespace engine {

std::filesystem::path FindFontFile(std::string_view family, FontWeight weight) {
  if (!FcInit()) {
    spdlog::error("Fontconfig could not start; is fontconfig installed?");
    return {};
  }
  // Fontconfig needs a terminated string, which a string_view does not promise.
  const std::string name(family);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT,
                      weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // Both substitutions must come before FcFontMatch: they apply the configured rules and fill in
  // the properties left unset.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  std::filesystem::path path;
  FcChar8* file = nullptr;
  FcChar8* matchedFamily = nullptr;
  // FcFontMatch always offers something; a font of another family would look wrong everywhere.
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
      strcasecmp(reinterpret_cast<const char*>(matchedFamily), name.c_str()) == 0) {
    path = reinterpret_cast<const char*>(file);
  } else {
    spdlog::error("Font \"{}\" is not installed; scripts/setup installs fonts-dejavu-core", name);
  }
  // `file` and `matchedFamily` point into the match, so it is destroyed only after the path has
  // been copied and the family compared.
  if (match) FcPatternDestroy(match);
  return path;
}

}  // namespace engine
