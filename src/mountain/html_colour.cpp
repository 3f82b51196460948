#include "mountain/html_colour.h"

#include "engine/art/rgba8.h"

namespace handhold {

std::optional<engine::Color> ParseHtmlColour(std::string_view text) {
  // Designers' colours always carry their '#'; the art library's reader takes them without too.
  if (text.empty() || text.front() != '#') return std::nullopt;
  const std::optional<engine::Rgba8> bytes = engine::Rgba8::FromHex(text);
  if (!bytes) return std::nullopt;
  return engine::Color{bytes->r / 255.0f, bytes->g / 255.0f, bytes->b / 255.0f, bytes->a / 255.0f};
}

}  // namespace handhold
