// DailyChallengeButton: the button that starts the timed climb as the day's (or the week's)
// challenge. A press asks the server for the time, refuses in the last minutes before the board
// resets, spends one of the day's tries, or, with none left, offers a rewarded video for an extra
// one. It raises its begin event to start the run, which the menu binds to its play action.
//
// One press leads to at most one wait (for the time, then for the video) and at most one run: a
// second press while a wait is open is ignored, a video closed early or that fails to show ends
// the wait and starts nothing, and hiding the menu drops every wait. A try is spent only in the
// step that launches the run, after the launch has been checked.
#pragma once

#include <string>

#include "core/date_time.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_sprite.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

namespace handhold {

class DailyChallengeButton : public engine::Component {
 public:
  static constexpr const char* kDailyCaption = "PLAY DAILY CHALLENGE";
  static constexpr const char* kWeeklyCaption = "PLAY WEEKLY CHALLENGE";

  engine::Event<> BeginDailyChallenge;
  engine::Event<> BeginWeeklyChallenge;
  engine::Ref<engine::UiText> buttonText;
  engine::Ref<engine::UiImage> buttonIcon;
  // The line under the button that says how many tries are left (or why none can be played).
  engine::Ref<engine::UiText> triesText;
  engine::UiSprite standardIconSprite;
  engine::UiSprite adIconSprite;
  bool isWeekly = false;
  bool confirmPlayingAd = false;

  void ButtonPressed();
  // The widget manager is idle and the backend is not busy: the run could be launched now.
  bool SafeToPressButton() const;
  void CheckCurrentTime();
  void PreChallengeTimeGot(DateTime currentTime);
  int GetDailyAttemptCount() const;
  int GetWeeklyAttemptCount() const;
  void SubtractDailyAttempt();
  void SubtractWeeklyAttempt();
  void AttemptToPlayAd();
  void AdFullyPlayed();
  void PlayChallenge();
  void SetWeekly(bool _isWeekly);
  void RefreshButton();

  // Whether a press at this server time would be refused as too close to the board's reset:
  // from 23:55:00 for the daily board, within five minutes of Monday 00:00 for the weekly one.
  static bool AboutToReset(const DateTime& serverTime, bool weekly);
  // The press waits for the server's time or for a video to end.
  bool IsWaiting() const { return waiting_ != Wait::None; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class Wait { None, Time, Video };

  int Tries() const;
  void Record(const std::string& outcome);
  void VideoClosedEarly();
  void DropWaits();
  void DropVideoListeners();
  void ShowUnableToPlayAd();

  Wait waiting_ = Wait::None;
  // A watched video whose run could not be launched at once: launched as soon as it can be.
  bool launchOwed_ = false;
};

}  // namespace handhold
