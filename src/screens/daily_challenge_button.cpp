/*
 * Takes a press through a chain of replies, with waiting_ naming the reply it is waiting for.
 * ButtonPressed leads to CheckCurrentTime and then PreChallengeTimeGot, which either spends a try
 * and raises the begin event or turns to AttemptToPlayAd, whose finished video leads to the same
 * event. Time passes between these steps, so the menu's state is checked again before a launch
 * instead of being carried over from the press. launchOwed_ holds a run earned by a video until
 * the menu is free. The tries live in Main's player data, which is saved after each change made
 * here.
 */
#include "screens/daily_challenge_button.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/advertising_client.h"
#include "core/developer_aids.h"
#include "core/main.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "online/client/playfab_manager.h"
#include "online/client/week_arithmetic.h"
#include "screens/challenge_record.h"
#include "ui/ui_manager.h"

namespace handhold {

namespace {

constexpr int64_t kTicksPerMinute = 60 * DateTime::kTicksPerSecond;
// No challenge starts this close to its board's reset: the run could not be scored.
constexpr int kDailyCutoffMinuteOfDay = 23 * 60 + 55;
// Five minutes in ticks; the comparison includes the exact boundary.
constexpr int64_t kWeeklyCutoffTicks = 5 * kTicksPerMinute;

bool LoggedIn() {
  const PlayfabManager* online = PlayfabManager::instance.Get();
  return online != nullptr && online->isLoggedIn;
}

void SetText(const engine::Ref<engine::UiText>& ref, const std::string& text) {
  engine::UiText* label = ref.Get();
  // RefreshButton runs every frame, so the label is written only when its text differs.
  if (label != nullptr && label->text != text) label->text = text;
}

}  // namespace

bool DailyChallengeButton::AboutToReset(const DateTime& serverTime, bool weekly) {
  // Sunday 23:55:00 leaves exactly five minutes and is refused; one second earlier is still
  // allowed.
  if (weekly) return GetNextMonday(serverTime).ticks - serverTime.ticks <= kWeeklyCutoffTicks;
  // The remainder is the time since midnight, cut to whole minutes: 23:54:59 gives 1434 and
  // passes, 23:55:00 gives 1435 and is refused.
  const int64_t minuteOfDay = (serverTime.ticks % DateTime::kTicksPerDay) / kTicksPerMinute;
  return minuteOfDay >= kDailyCutoffMinuteOfDay;
}

void DailyChallengeButton::Awake() {
  ChallengeRecord::Of(GetEngine());
}

void DailyChallengeButton::OnEnable() {
  RefreshButton();
}

void DailyChallengeButton::OnDisable() {
  // Clears the open wait but not launchOwed_, which is settled separately below.
  DropWaits();
  if (launchOwed_) {
    // The video was watched but its run never started: the player keeps the try it earned.
    launchOwed_ = false;
    if (Main* main = Main::instance.Get()) {
      // A reference, so the new count is written straight into the player data that is saved next.
      int& tries = isWeekly ? main->playerData.weeklyTries : main->playerData.dailyTries;
      // A count below zero is raised to zero first, so that the earned try can be played: -2
      // becomes 1, and 2 becomes 3.
      tries = std::max(tries, 0) + 1;
      main->SavePlayerData();
    }
    Record("advert watched but the run could not start: kept as a try");
  }
}

void DailyChallengeButton::Update() {
  if (GetEngine().System<engine::Input>().GetKeyDown(engine::Key::Z) &&
      GetEngine().System<DeveloperAids>().Use("extra challenge try key")) {
    if (Main* main = Main::instance.Get()) {
      main->playerData.dailyTries += 1;
      main->playerData.weeklyTries += 1;
      main->SavePlayerData();
    }
    spdlog::info("EXTRA CHALLENGE TRY CHEAT");
  }
  if (launchOwed_ && SafeToPressButton()) {
    // Cleared before the launch: if raising the event hides this menu, OnDisable would otherwise
    // grant a try on top of the run.
    launchOwed_ = false;
    PlayChallenge();
  }
  // The tries change under the button (the day check refills them when a server time arrives).
  RefreshButton();
}

// ---- pressing

void DailyChallengeButton::ButtonPressed() {
  // An owed run counts as a press under way, so a second one cannot start beside it.
  if (IsWaiting() || launchOwed_) {
    spdlog::info("DailyChallengeButton: a press is already under way; this one is ignored");
    return;
  }
  if (!SafeToPressButton()) return;
  if (!LoggedIn()) {
    // Offline no server time ever answers: say so, rather than wait for nothing.
    Record("refused: no connection");
    Main::ShowSimpleMessage("No Connection!",
                            "The challenge needs a connection to the server, so that every climber "
                            "meets the same mountain and your time counts. Reconnect from the main "
                            "menu and try again.",
                            true, {}, true);
    return;
  }
  CheckCurrentTime();
}

bool DailyChallengeButton::SafeToPressButton() const {
  const UiManager* ui = UiManager::instance.Get();
  // A missing UiManager means not safe, while a missing backend does not block; the login check in
  // ButtonPressed handles that case.
  if (ui == nullptr || !ui->UiInIdleState()) return false;
  const PlayfabManager* online = PlayfabManager::instance.Get();
  return online == nullptr || !online->isProcessing();
}

void DailyChallengeButton::CheckCurrentTime() {
  PlayfabManager* online = PlayfabManager::instance.Get();
  if (online == nullptr) return;
  online->GetTimeSuccess.UnsubscribeAll(*this);
  online->GetTimeSuccess.Subscribe(this, &DailyChallengeButton::PreChallengeTimeGot);
  // Set before the request, because the reply handler resets it to None. Were the reply to come
  // inside the call, setting it afterwards would leave the button waiting for nothing.
  waiting_ = Wait::Time;
  online->GetPlayfabServerTime();
}

void DailyChallengeButton::PreChallengeTimeGot(DateTime currentTime) {
  if (PlayfabManager* online = PlayfabManager::instance.Get()) {
    online->GetTimeSuccess.UnsubscribeAll(*this);
  }
  // Ended before any of the branches, so each return below leaves the button ready for a new
  // press. AttemptToPlayAd also refuses to start while a wait is open.
  waiting_ = Wait::None;
  if (AboutToReset(currentTime, isWeekly)) {
    Record("refused: about to reset");
    Main::ShowSimpleMessage(
        "Challenge about to Reset!",
        "The challenge is about to reset and we don't want you to waste your attempt. Please wait "
        "shortly for the new challenge to begin. If you play the new challenge you might be the "
        "first to complete it!",
        true, {}, true);
    return;
  }
  // Nothing is spent for a run that would not start.
  if (!SafeToPressButton()) {
    Record("refused: the menu is busy");
    return;
  }
  // The try is taken off and saved before the event is raised, so leaving the run early does not
  // bring it back.
  if (Tries() >= 1) {
    if (isWeekly) {
      SubtractWeeklyAttempt();
    } else {
      SubtractDailyAttempt();
    }
    Record("played a try");
    PlayChallenge();
    return;
  }
  // With confirmPlayingAd off the video starts without asking.
  if (!confirmPlayingAd) {
    AttemptToPlayAd();
    return;
  }
  Record("offered the advert");
  const engine::Ref<DailyChallengeButton> self(this);
  Main::ShowConfirmation(
      [self] {
        // The dialog may outlive the button or stay open after the menu is hidden; accepting it
        // then starts no video.
        if (DailyChallengeButton* button = self.Get();
            button != nullptr && button->GetObject().ActiveInHierarchy()) {
          button->AttemptToPlayAd();
        }
      },
      [self] {
        if (DailyChallengeButton* button = self.Get()) button->Record("advert declined");
      },
      "Watch an ad?",
      "Watch a short video to get an extra attempt at the challenge. Today's attempts are used "
      "up, so from now on every further attempt needs a video of its own.",
      "Watch ad!", "No thanks!", true, true);
}

// ---- tries

int DailyChallengeButton::GetDailyAttemptCount() const {
  const Main* main = Main::instance.Get();
  // Without a Main there are no tries to count, so zero is reported.
  return main != nullptr ? main->playerData.dailyTries : 0;
}

int DailyChallengeButton::GetWeeklyAttemptCount() const {
  const Main* main = Main::instance.Get();
  return main != nullptr ? main->playerData.weeklyTries : 0;
}

int DailyChallengeButton::Tries() const {
  return isWeekly ? GetWeeklyAttemptCount() : GetDailyAttemptCount();
}

// Does not check for zero itself: PreChallengeTimeGot calls it only with at least one try left.
// The weekly version relies on the same check.
void DailyChallengeButton::SubtractDailyAttempt() {
  Main* main = Main::instance.Get();
  if (main == nullptr) return;
  main->playerData.dailyTries -= 1;
  main->SavePlayerData();
}

void DailyChallengeButton::SubtractWeeklyAttempt() {
  Main* main = Main::instance.Get();
  if (main == nullptr) return;
  main->playerData.weeklyTries -= 1;
  main->SavePlayerData();
}

// ---- the extra try's video

void DailyChallengeButton::AttemptToPlayAd() {
  // Repeated here because the dialog's accept button arrives without passing through
  // ButtonPressed.
  if (IsWaiting() || launchOwed_) return;
  auto* ads = Main::mobileManager.Get();
  if (ads == nullptr || !ads->isVideoReady()) {
    Record("no advert ready");
    ShowUnableToPlayAd();
    return;
  }
  DropVideoListeners();
  ads->videoAdCompleted.Subscribe(this, &DailyChallengeButton::AdFullyPlayed);
  ads->videoAdSkipped.Subscribe(this, &DailyChallengeButton::VideoClosedEarly);
  // Must be set before ShowVideo, since both video handlers ignore events that arrive in any other
  // state.
  waiting_ = Wait::Video;
  if (!ads->ShowVideo()) {
    DropWaits();
    Record("advert failed to show");
    ShowUnableToPlayAd();
  }
}

void DailyChallengeButton::AdFullyPlayed() {
  // Ignores a completion that no wait is open for, so one video cannot start two runs.
  if (waiting_ != Wait::Video) return;
  DropWaits();
  Record("advert watched");
  // No try is spent for this run.
  if (SafeToPressButton()) {
    PlayChallenge();
  } else {
    // Update launches the run in a later frame, once the menu is free; hiding the menu before that
    // turns it into a saved try.
    launchOwed_ = true;
  }
}

void DailyChallengeButton::VideoClosedEarly() {
  if (waiting_ != Wait::Video) return;
  DropWaits();
  Record("advert closed early");
}

void DailyChallengeButton::ShowUnableToPlayAd() {
  Main::ShowSimpleMessage(
      "Unable to play ad!",
      "We are currently unable to play an ad to give you your extra challenge attempt. Ensure "
      "your network settings are correct and maybe wait briefly before trying again.",
      true, {}, true);
}

void DailyChallengeButton::PlayChallenge() {
  if (isWeekly) {
    BeginWeeklyChallenge.Raise();
  } else {
    BeginDailyChallenge.Raise();
  }
}

// ---- waits

void DailyChallengeButton::DropWaits() {
  if (PlayfabManager* online = PlayfabManager::instance.Get()) {
    online->GetTimeSuccess.UnsubscribeAll(*this);
  }
  DropVideoListeners();
  waiting_ = Wait::None;
}

void DailyChallengeButton::DropVideoListeners() {
  if (auto* ads = Main::mobileManager.Get()) {
    ads->videoAdCompleted.UnsubscribeAll(*this);
    ads->videoAdSkipped.UnsubscribeAll(*this);
  }
}

// ---- the face

void DailyChallengeButton::SetWeekly(bool _isWeekly) {
  isWeekly = _isWeekly;
  RefreshButton();
}

void DailyChallengeButton::RefreshButton() {
  SetText(buttonText, isWeekly ? kWeeklyCaption : kDailyCaption);
  const int tries = Tries();
  if (engine::UiImage* icon = buttonIcon.Get()) {
    // Follows the tries alone, so the video icon can appear while the line below asks for a
    // connection.
    icon->sprite = tries <= 0 ? adIconSprite : standardIconSprite;
  }
  std::string line;
  // Tested first: without a login neither a try nor a video can lead to a run.
  if (!LoggedIn()) {
    line = "NEEDS A CONNECTION";
  } else if (tries <= 0) {
    line = "WATCH A VIDEO FOR ANOTHER TRY";
  } else {
    // Both counts are refilled at every server day.
    line = std::to_string(tries) + (tries == 1 ? " TRY LEFT TODAY" : " TRIES LEFT TODAY");
  }
  SetText(triesText, line);
}

void DailyChallengeButton::Record(const std::string& outcome) {
  ChallengeRecord::Of(GetEngine()).Add(isWeekly, outcome);
}

}  // namespace handhold
