/*
 * Maps each managed screen type to its name and back, and builds the template key from the name.
 * Both directions read one table indexed by the enum's value, so the table and the enum have to
 * change together.
 */
#include "ui/ui_widget_type.h"

#include <array>
#include <cstddef>

namespace handhold {

namespace {
// Kept in the enum's order, because a member's value is its index: Options is 1 and reads
// "Options". A surplus name fails to compile, but a missing one leaves a null pointer in the last
// slot.
constexpr std::array<const char*, kUiWidgetTypeCount> kNames = {"MainMenu",
                                                                "Options",
                                                                "GameOver",
                                                                "FixedHeightGameComplete",
                                                                "PlayfabNameChooser",
                                                                "ModeSelectInfinite",
                                                                "ModeSelectTimed",
                                                                "Leaderboard",
                                                                "IngamePauseMenu",
                                                                "Customise",
                                                                "Credits",
                                                                "ChallengeResults"};
}  // namespace

const char* UiWidgetTypeName(UiWidgetType type) {
  const auto i = static_cast<size_t>(type);
  // A negative value becomes a huge size_t in the cast, so this one comparison covers both ends of
  // the range.
  return i < kNames.size() ? kNames[i] : "Unknown";
}

std::optional<UiWidgetType> UiWidgetTypeNamed(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    // The match is exact and case-sensitive.
    if (name == kNames[i]) return static_cast<UiWidgetType>(i);
  }
  return std::nullopt;
}

std::string UiWidgetTemplateName(UiWidgetType type) {
  return std::string("UiWidget/") + UiWidgetTypeName(type);
}

}  // namespace handhold
