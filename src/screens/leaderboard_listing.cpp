/*
 * Writes one leaderboard entry, a blank or the no-score line into a row's three labels. The row is
 * reused from page to page, so the highlight set by HighlightPlayer has to be undone before
 * another entry is shown.
 */
#include "screens/leaderboard_listing.h"

#include <cstdlib>

#include "engine/text/number_format.h"
#include "engine/ui/ui_text.h"
#include "online/client/playfab_manager.h"

namespace handhold {

namespace {
void SetLabel(const engine::Ref<engine::UiText>& label, const std::string& text) {
  if (engine::UiText* t = label.Get()) t->SetText(text);
}
}  // namespace

std::string LeaderboardListing::ScoreText(int statValue, bool divideBy10) {
  // Widened before taking the magnitude, because the lowest int has no positive counterpart. With
  // tenths, -456 becomes 456 and reads as 45.6.
  const long long magnitude = std::llabs(static_cast<long long>(statValue));
  if (!divideBy10) return engine::FormatInteger(magnitude);
  return engine::FormatNumber(static_cast<double>(magnitude) / 10.0, 1);
}

void LeaderboardListing::ResetColour() {
  if (!showingPlayer) return;
  if (engine::UiText* name = nameText.Get()) name->color = regColour;
  showingPlayer = false;
}

void LeaderboardListing::DisplayData(const LeaderboardEntry& leaderboardData) {
  ResetColour();
  playerID = leaderboardData.playerId;
  SetLabel(nameText, leaderboardData.displayName.value_or(""));
  // Board positions count from zero, so position 0 is shown as 1.
  SetLabel(positionText, std::to_string(leaderboardData.position + 1));
  SetLabel(scoreText, ScoreText(leaderboardData.statValue, PlayfabManager::divideScoresBy10));
}

// Leaves the highlight colour and showingPlayer alone; the cleared playerID tells readers that the
// row is empty.
void LeaderboardListing::DisplayNothing() {
  playerID.clear();
  SetLabel(nameText, "");
  SetLabel(positionText, "");
  SetLabel(scoreText, "");
}

void LeaderboardListing::DisplayUnplayed() {
  ResetColour();
  playerID.clear();
  SetLabel(nameText, kUnplayedText);
  SetLabel(positionText, "");
  SetLabel(scoreText, "");
}

void LeaderboardListing::HighlightPlayer() {
  if (engine::UiText* name = nameText.Get()) name->color = playerHighlightColour;
  showingPlayer = true;
}

}  // namespace handhold
