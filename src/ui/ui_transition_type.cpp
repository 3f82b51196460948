/*
 * Gives each transition type a printable name, using its enum value as the index, so kNames must
 * follow the enum's order.
 */
#include "ui/ui_transition_type.h"

#include <array>
#include <cstddef>

namespace handhold {

const char* UiTransitionTypeName(UiTransitionType type) {
  static constexpr std::array<const char*, kUiTransitionTypeCount> kNames = {
      "CentreExpand",  "CentreOverExpand", "HozizontalExpand", "VerticalExpand",
      "LeftEdgeSlide", "RightEdgeSlide",   "TopEdgeSlide",     "BottomEdgeSlide"};
  // A negative value turns into a huge index, so one comparison covers both ends.
  const auto i = static_cast<size_t>(type);
  return i < kNames.size() ? kNames[i] : "Unknown";
}

}  // namespace handhold
