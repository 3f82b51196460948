/*
 * Drives a countdown label from a time passed to GiveCurrentTime, which works out both remaining
 * times and starts the Tick routine. Tick repeats Step once per real second until Step returns
 * false or OnDisable stops it. While it runs, a further GiveCurrentTime only replaces the
 * remaining times, so the countdown is corrected without a second routine.
 */
#include "screens/playfab_leaderboard_reset_timer_ui.h"

#include "engine/text/number_format.h"
#include "engine/ui/ui_text.h"
#include "online/client/week_arithmetic.h"

namespace handhold {

namespace {
constexpr int64_t kSecond = DateTime::kTicksPerSecond;
// Shown returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNothing;

double Seconds(int64_t ticks) {
  return static_cast<double>(ticks) / static_cast<double>(kSecond);
}
}  // namespace

void PlayfabLeaderboardResetTimerUI::Start() {
  if (!active && !loading) Show("00:00:00");
}

void PlayfabLeaderboardResetTimerUI::OnDisable() {
  active = false;
  StopRoutine(tick_);
  tick_ = 0;
}

void PlayfabLeaderboardResetTimerUI::Show(const std::string& text) {
  if (engine::UiText* label = timerText.Get()) label->SetText(text);
}

const std::string& PlayfabLeaderboardResetTimerUI::Shown() const {
  const engine::UiText* label = timerText.Get();
  return label != nullptr ? label->text : kNothing;
}

void PlayfabLeaderboardResetTimerUI::ShowLoading(bool isLoading) {
  loading = isLoading;
  if (isLoading) Show("...");
}

void PlayfabLeaderboardResetTimerUI::SwitchDisplayedCountdown(bool showWeekly) {
  showingWeekly = showWeekly;
}

DateTime PlayfabLeaderboardResetTimerUI::GetNextMonday(const DateTime& currentDate) {
  return handhold::GetNextMonday(currentDate);
}

void PlayfabLeaderboardResetTimerUI::GiveCurrentTime(const DateTime& currentTime) {
  // At 22:30:00 the next midnight is 5,400 seconds away, stored as 54,000,000,000 ticks.
  timeUntilDailyReset = currentTime.Date().AddDays(1).ticks - currentTime.ticks;
  timeUntilWeeklyReset = GetNextMonday(currentTime).ticks - currentTime.ticks;
  if (active) return;
  active = true;
  tick_ = StartRoutine(Tick());
}

bool PlayfabLeaderboardResetTimerUI::Step() {
  if (!active) return false;
  if (loading) {
    Show("...");
    return true;
  }
  timeUntilDailyReset -= kSecond;
  timeUntilWeeklyReset -= kSecond;
  // Only the daily time is tested, as next Monday's midnight never comes before the next midnight.
  if (timeUntilDailyReset <= 0) {
    ChallengeTimerExpired.Raise();
    active = false;
    Show("00:00:00");
    return false;
  }
  Show(showingWeekly ? engine::FormatCountdownWithDays(Seconds(timeUntilWeeklyReset))
                     : engine::FormatCountdown(Seconds(timeUntilDailyReset)));
  return true;
}

engine::Routine PlayfabLeaderboardResetTimerUI::Tick() {
  while (Step()) co_await engine::WaitRealSeconds{1.0f};
  tick_ = 0;
}

}  // namespace handhold
