// ParseHtmlColour: "#RRGGBB" or "#RRGGBBAA" (as designers write colours) into a colour.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/color.h"

namespace handhold {

// Nothing for text that is not one of the two forms.
std::optional<engine::Color> ParseHtmlColour(std::string_view text);

}  // namespace handhold
