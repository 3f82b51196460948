// LeaderboardListing: one row of the leaderboard screen: position, name and score of one entry,
// the player's own row in the highlight colour, or the line for a player with no score yet.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/color.h"
#include "online/client/player_leaderboard_data.h"

namespace engine {
class UiText;
}

namespace handhold {

class LeaderboardListing : public engine::Component {
 public:
  static constexpr const char* kUnplayedText = "You currently have no score";

  engine::Ref<engine::UiText> nameText;
  engine::Ref<engine::UiText> positionText;
  engine::Ref<engine::UiText> scoreText;
  std::string playerID;
  bool showingPlayer = false;
  engine::Color regColour{0.3215686f, 0.3215686f, 0.3215686f, 1};
  engine::Color playerHighlightColour{0.9150943f, 0.0834519f, 0.0834519f, 1};

  void DisplayData(const LeaderboardEntry& leaderboardData);
  void DisplayNothing();
  void DisplayUnplayed();
  void HighlightPlayer();

  // A board value as a row shows it: its magnitude over ten with one decimal and grouping (timed
  // scores are negative on the board), or the whole magnitude when scores are not kept in tenths.
  static std::string ScoreText(int statValue, bool divideBy10);

 private:
  void ResetColour();
};

}  // namespace handhold
