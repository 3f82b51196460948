/*
 * Puts the countdown on an object with a text label and steps it in ticks of 1/60 s. A test hands
 * the timer the current time, then reads from the label what is left until the next midnight, or
 * until midnight before the next Monday in the weekly display. The fixture counts the expiry
 * event, so a test can tell one announcement from several.
 */
#include "screens/playfab_leaderboard_reset_timer_ui.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_text.h"
#include "support/test_engine.h"

namespace handhold {
namespace {

class ResetTimer : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneObject& object = t.Create("Countdown");
    object.AddComponent<engine::LayoutRect>();
    text = &object.AddComponent<engine::UiText>();
    timer = &object.AddComponent<PlayfabLeaderboardResetTimerUI>();
    timer->timerText = text;
    timer->ChallengeTimerExpired.Subscribe([this] { ++expiries; });
    t.Step();
  }
  // What the label shows after each of the next `seconds` seconds (first: at once).
  std::vector<std::string> Shown(int seconds) {
    std::vector<std::string> out{text->text};
    for (int i = 1; i < seconds; ++i) {
      t.Step(60);
      out.push_back(text->text);
    }
    return out;
  }

  engine::test::TestEngine t;
  engine::UiText* text = nullptr;
  PlayfabLeaderboardResetTimerUI* timer = nullptr;
  int expiries = 0;
};

TEST_F(ResetTimer, StartsAtZeroAndCountsDownToMidnightThenAnnouncesItOnce) {
  EXPECT_EQ(text->text, "00:00:00");
  // 2.5 s before midnight.
  const DateTime start = DateTime::FromCivil(2026, 3, 4, 23, 59, 57, DateTimeKind::Utc);
  timer->GiveCurrentTime(DateTime(start.ticks + DateTime::kTicksPerSecond / 2, start.kind));
  t.Step();
  // A whole second comes off at once: 2.5 s shows as 1.5, then 0.5, each cut to whole seconds, and
  // the third reading stops at zero instead of going negative.
  EXPECT_EQ(Shown(3), (std::vector<std::string>{"00:00:01", "00:00:00", "00:00:00"}));
  EXPECT_EQ(expiries, 1);
  EXPECT_FALSE(timer->active);
  // Five more seconds past the end must not raise the event again.
  t.Step(300);
  EXPECT_EQ(expiries, 1);
}

TEST_F(ResetTimer, DailyAndWeeklyDisplays) {
  struct Case {
    DateTime now;
    bool weekly;
    const char* first;
  };
  // 4 March 2026 is a Wednesday; 9 March a Monday.
  for (const Case& c : {Case{DateTime::FromCivil(2026, 3, 9, 10, 0, 0), true, "6.13:59:59"},
                        Case{DateTime::FromCivil(2026, 3, 4, 16, 54, 50), false, "07:05:09"},
                        Case{DateTime::FromCivil(2026, 3, 4, 0, 0, 0), false, "23:59:59"},
                        Case{DateTime::FromCivil(2026, 3, 8, 23, 0, 0), true, "0.00:59:59"}}) {
    SCOPED_TRACE(c.first);
    // Stops the countdown left by the previous row, so the new time starts a fresh one.
    timer->active = false;
    t.Step();
    // The weekly text always carries a day count, even "0."; the daily text has none. Monday 10:00
    // leaves 6 days 14 hours, less the first second.
    timer->SwitchDisplayedCountdown(c.weekly);
    timer->GiveCurrentTime(c.now);
    t.Step();
    EXPECT_EQ(text->text, c.first);
  }
}

TEST_F(ResetTimer, LoadingShowsDotsAndHidingStopsTheTick) {
  timer->GiveCurrentTime(DateTime::FromCivil(2026, 3, 4, 12, 0, 0));
  t.Step();
  timer->ShowLoading(true);
  EXPECT_EQ(text->text, "...");
  t.Step(120);
  EXPECT_EQ(text->text, "...");
  timer->ShowLoading(false);
  t.Step(60);
  // The label stood at 11:59:59 before loading and drops by one second here, so the two seconds
  // spent loading were not counted off.
  EXPECT_EQ(text->text, "11:59:58");
  timer->GetObject().SetActive(false);
  // Checked without a step: hiding the object has to stop the countdown immediately.
  EXPECT_FALSE(timer->active);
  t.Step(120);
  EXPECT_EQ(text->text, "11:59:58");
}

}  // namespace
}  // namespace handhold
