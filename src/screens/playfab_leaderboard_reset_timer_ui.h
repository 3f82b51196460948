// PlayfabLeaderboardResetTimerUI: the countdown to the daily board reset (next 00:00 UTC) or the
// weekly one (next Monday 00:00 UTC). It counts its own one-second steps of real time from the
// last server time it was given, announces the daily reset once, and stops when hidden.
#pragma once

#include <cstdint>

#include "core/date_time.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class UiText;
}

namespace handhold {

class PlayfabLeaderboardResetTimerUI : public engine::Component {
 public:
  engine::Event<> ChallengeTimerExpired;
  engine::Ref<engine::UiText> timerText;
  // Remaining times in ticks of 100 ns, as DateTime counts.
  int64_t timeUntilDailyReset = 0;
  int64_t timeUntilWeeklyReset = 0;
  bool showingWeekly = false;
  bool active = false;
  bool loading = false;

  void ShowLoading(bool isLoading);
  void SwitchDisplayedCountdown(bool showWeekly);
  void GiveCurrentTime(const DateTime& currentTime);
  static DateTime GetNextMonday(const DateTime& currentDate);

  // What the label shows now.
  const std::string& Shown() const;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine Tick();
  void Show(const std::string& text);
  // One step of the countdown; false once it has ended.
  bool Step();

  engine::RoutineId tick_ = 0;
};

}  // namespace handhold
