/*
 * Registers builders for the game-over, summit and pause screens. The two result screens share one
 * frame, which makes the panel, the best and coin rows and the buttons and wires them into the
 * ResultScreen base; each builder then adds two figure rows of its own in the space left above.
 * The pause menu uses only the root and button placement helpers. Each screen component is created
 * before its buttons, whose handlers are bound to it and call its methods.
 */
#include "content/screens/end_screens_layout.h"

#include <string>

#include "content/screens/screen_parts.h"
#include "content/screens/screen_style.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "screens/daily_challenge_button.h"
#include "screens/fixed_height_game_complete_ui.h"
#include "screens/game_over_ui.h"
#include "screens/in_game_pause_menu_ui.h"
#include "ui/button_that_depresses_contents_when_pressed.h"
#include "ui/ui_widget_type.h"

namespace handhold {

namespace {

namespace style = screen_style;
using engine::Vec2;

constexpr Vec2 kResultPanel{940, 1330};
constexpr Vec2 kPausePanel{820, 760};
constexpr Vec2 kWideButton{700, 150};
constexpr float kRowHeight = 150;
constexpr float kLabelSize = 40;
constexpr float kFigureSize = 84;
constexpr engine::Color kCoinColour = engine::Color::FromHex(0xFFD71E);

// Anchors at opposite corners with a zero sizeDelta make the rect exactly as large as its parent,
// and it follows when the parent changes.
engine::LayoutRect& ScreenRoot(engine::SceneObject& root) {
  auto& rect = root.AddComponent<engine::LayoutRect>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  return rect;
}

// A figure row: a small caption over a big value; returns the row and sets `value`.
engine::SceneObject& AddFigure(engine::SceneObject& panel, const std::string& name, float top,
                               const std::string& caption, engine::Color colour,
                               engine::UiText*& value) {
  // `top` is given as a positive distance down the panel, so it is negated here, where y points
  // up.
  engine::LayoutRect& row = AddRect(panel, name, UiPlacement::Row(1, -top, kRowHeight, 60));
  AddText(row.GetObject(), "Caption", UiPlacement::Row(1, -28, 50), caption, kLabelSize,
          style::kMutedText, engine::HAlign::Centre, true)
      .wrap = false;
  value = &AddText(row.GetObject(), "Value", UiPlacement::Row(0, 48, 96), "", kFigureSize, colour,
                   engine::HAlign::Centre, true, style::kTextOutline);
  value->wrap = false;
  return row.GetObject();
}

// Pivots on the bottom edge, so `fromBottom` is where the button's foot lies. Quit at 60 ends at
// 210 and retry at 230 ends at 380, which leaves 20 between them.
UiPlacement ButtonRow(float fromBottom) {
  UiPlacement placement = UiPlacement::At({0.5f, 0}, {0, fromBottom}, kWideButton);
  placement.pivot = {0.5f, 0};
  return placement;
}

// What both result screens share: the panel and heading, best and new-best panels, coins, the
// two buttons. Returns the panel for the screen's own figures (rows from 270 down, one row height
// apart).
engine::SceneObject& BuildResultFrame(engine::SceneObject& root, ResultScreen& screen,
                                      const std::string& heading, float coinsTop) {
  ScreenRoot(root);
  engine::LayoutRect& panel =
      AddPanel(root, "Panel", UiPlacement::At({0.5f, 0.5f}, {0, 0}, kResultPanel));
  engine::SceneObject& p = panel.GetObject();
  AddText(p, "Heading", UiPlacement::Row(1, -100, 120, 50), heading, style::kHeadingSize * 1.3f,
          style::kAccent, engine::HAlign::Centre, true, style::kTextOutline)
      .wrap = false;

  engine::UiText* best = nullptr;
  // With coinsTop at 720 this row lies at 570, one row height above the coins. The new-best panel
  // below takes the same place, so the two would print over each other if both were active.
  screen.currentBestPanel =
      &AddFigure(p, "CurrentBestPanel", coinsTop - kRowHeight, "YOUR BEST", style::kText, best);
  screen.currentBestText = best;
  engine::LayoutRect& newBest =
      AddRect(p, "NewHighScorePanel", UiPlacement::Row(1, -(coinsTop - kRowHeight), 110, 60));
  AddText(newBest.GetObject(), "Text", UiPlacement::Fill(), "NEW BEST!", 80, style::kAccent,
          engine::HAlign::Centre, true, style::kTextOutline)
      .wrap = false;
  screen.newHighScorePanel = &newBest.GetObject();

  engine::UiText* coins = nullptr;
  AddFigure(p, "Coins", coinsTop, "COINS EARNED", kCoinColour, coins);
  screen.coinsEarnedText = coins;
  // A line of its own 110 below the coins' position, at 830 in a panel 1330 high. The tries text
  // reaches 388 + 44 = 432 from the foot, or 898 from the top, so the two stay clear.
  engine::LayoutRect& boosted =
      AddRect(p, "CoinsBoosted", UiPlacement::Row(1, -coinsTop - 110, 56, 60));
  AddText(boosted.GetObject(), "Text", UiPlacement::Fill(), "RETRY BONUS: COINS BOOSTED!", 38,
          style::kGood, engine::HAlign::Centre, true, style::kTextOutline)
      .wrap = false;
  screen.coinsBoostedText = &boosted.GetObject();

  auto& retry = AddButton(p, "RetryButton", ButtonRow(230), ResultScreen::kRetryText);
  retry.onClick.Subscribe(screen, [&screen] { screen.RetryButton(); });
  screen.retryButtonText = ButtonLabel(retry.GetObject());
  // The timed climb's retry spends a challenge try; its caption stays the screen's own.
  auto& challenge = retry.GetObject().AddComponent<DailyChallengeButton>();
  challenge.confirmPlayingAd = true;
  challenge.BeginDailyChallenge.Subscribe(screen, [&screen] { screen.ChallengeRetryBegun(); });
  challenge.BeginWeeklyChallenge.Subscribe(screen, [&screen] { screen.ChallengeRetryBegun(); });
  screen.challengeRetry = &challenge;
  engine::UiText& tries = AddText(p, "RetryTries", ButtonRow(388), "", 36, style::kMutedText,
                                  engine::HAlign::Centre, true);
  tries.wrap = false;
  // ButtonRow gave the text the full button height of 150. Cutting it to 44 leaves its foot at
  // 388, 8 above the retry button, because the pivot is at the bottom.
  tries.GetObject().GetComponent<engine::LayoutRect>()->sizeDelta = {kWideButton.x, 44};
  challenge.triesText = &tries;
  // The screen gets the line's object as well as the challenge button getting its text, so the
  // line can be switched off as a whole.
  screen.retryTriesLine = &tries.GetObject();
  auto& quit = AddButton(p, "QuitButton", ButtonRow(60), "MAIN MENU", ButtonStyle::Secondary);
  quit.onClick.Subscribe(screen, [&screen] { screen.QuitButton(); });
  return p;
}

void BuildGameOver(engine::SceneObject& root) {
  auto& screen = root.AddComponent<GameOverUI>();
  // The screen must exist already, as the frame fills in its fields. Rows at 270 and 420 are this
  // screen's own, and the frame uses 570 and 720.
  engine::SceneObject& panel = BuildResultFrame(root, screen, "GAME OVER", 720);
  engine::UiText* height = nullptr;
  AddFigure(panel, "HeightClimbed", 270, "HEIGHT CLIMBED", style::kText, height);
  screen.heightClimbedText = height;
  engine::UiText* remaining = nullptr;
  // Keeps the whole row as well as its value, so the caption and the figure can be hidden
  // together.
  screen.heightRemainingPanel =
      &AddFigure(panel, "HeightRemainingPanel", 420, "LEFT TO THE TOP", style::kBad, remaining);
  screen.heightRemainingText = remaining;
}

void BuildComplete(engine::SceneObject& root) {
  auto& screen = root.AddComponent<FixedHeightGameCompleteUI>();
  // Uses the same 720 as the game-over screen, so the shared rows keep their places and the
  // climbed height and the time fit above them.
  engine::SceneObject& panel = BuildResultFrame(root, screen, "SUMMIT!", 720);
  engine::UiText* height = nullptr;
  AddFigure(panel, "HeightClimbed", 270, "HEIGHT CLIMBED", style::kText, height);
  screen.heightClimbedText = height;
  engine::UiText* time = nullptr;
  AddFigure(panel, "TimeTaken", 420, "TIME TAKEN", style::kAccent, time);
  screen.timeTakenText = time;
}

void BuildPauseMenu(engine::SceneObject& root) {
  ScreenRoot(root);
  auto& menu = root.AddComponent<InGamePauseMenuUI>();
  engine::LayoutRect& panel =
      AddPanel(root, "Panel", UiPlacement::At({0.5f, 0.5f}, {0, 0}, kPausePanel));
  engine::SceneObject& p = panel.GetObject();
  AddText(p, "Heading", UiPlacement::Row(1, -120, 130, 50), "PAUSED", style::kHeadingSize * 1.4f,
          style::kAccent, engine::HAlign::Centre, true, style::kTextOutline)
      .wrap = false;
  // Resume covers 260 to 410 from the foot and leave 80 to 230, so 30 units lie between them.
  auto& resume = AddButton(p, "ResumeButton", ButtonRow(260), "RESUME");
  resume.onClick.Subscribe(menu, [&menu] { menu.ResumeGameButton(); });
  auto& leave = AddButton(p, "LeaveButton", ButtonRow(80), "LEAVE", ButtonStyle::Secondary);
  leave.onClick.Subscribe(menu, [&menu] { menu.ReturnToMenuButton(); });
}

}  // namespace

// Hands over the builders under the names derived from their widget types; a screen has to be
// asked for by the same type's name to be found.
void RegisterEndScreens(engine::Engine& engine) {
  engine.Templates().Register(UiWidgetTemplateName(UiWidgetType::GameOver), BuildGameOver);
  engine.Templates().Register(UiWidgetTemplateName(UiWidgetType::FixedHeightGameComplete),
                              BuildComplete);
  engine.Templates().Register(UiWidgetTemplateName(UiWidgetType::IngamePauseMenu), BuildPauseMenu);
}

}  // namespace handhold
