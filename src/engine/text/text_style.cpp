/*
 * Spells a style's fields into one string in fixed order, with the weight as 'b' or 'r'.
 */
#include "engine/text/text_style.h"

#include <fmt/format.h>

namespace engine {

std::string TextStyle::Key() const {
  return fmt::format("{}{} {} o{} {} a{} w{}", weight == FontWeight::Bold ? 'b' : 'r', size,
                     colour.ToHex(), outline, outlineColour.ToHex(), static_cast<int>(align),
                     wrapWidth);
}

}  // namespace engine
