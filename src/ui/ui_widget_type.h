// UiWidgetType: one member per managed screen of the game. The widget manager keeps one slot per
// member; the screen that fills a slot is the template registered under UiWidgetTemplateName.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace handhold {

enum class UiWidgetType {
  MainMenu,
  Options,
  GameOver,
  FixedHeightGameComplete,
  PlayfabNameChooser,
  ModeSelectInfinite,
  ModeSelectTimed,
  Leaderboard,
  IngamePauseMenu,
  Customise,
  Credits,
  ChallengeResults,
};

inline constexpr int kUiWidgetTypeCount = 12;

const char* UiWidgetTypeName(UiWidgetType type);
std::optional<UiWidgetType> UiWidgetTypeNamed(std::string_view name);
// The template a screen of that type is registered under, "UiWidget/MainMenu".
std::string UiWidgetTemplateName(UiWidgetType type);

}  // namespace handhold
