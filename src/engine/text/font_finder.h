// Finds the file of an installed font through fontconfig ("DejaVu Sans", bold or regular), so the
// game never hard-codes where a distribution keeps its fonts.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

enum class FontWeight { Regular, Bold };

// The best installed match; empty (and logged) when fontconfig offers no font of that family.
std::filesystem::path FindFontFile(std::string_view family, FontWeight weight);

}  // namespace engine
