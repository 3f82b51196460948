// PlayfabManager's scores and boards: submission with the day check, the player's standing
// through the game's server functions, and pages of a board.
#include <spdlog/spdlog.h>

#include "core/main.h"
#include "engine/core/engine.h"
#include "online/client/playfab_manager.h"
#include "online/client/quick_lb_details.h"
#include "online/client/replay_refusal.h"
#include "online/connection/backend_connection.h"

namespace handhold {

namespace {

BackendError ErrorOf(const backend::BackendFailure& failure) {
  return BackendError{failure.code, failure.message};
}

// The code a summary that cannot be read fails with: a refusal of that one request, which leaves
// the player logged in.
constexpr int kUnreadableSummaryCode = 1071;

}  // namespace

// The unnamed weekly flag changes nothing: a weekly score goes to the same board as a daily one.
// The tutorial's empty name means it has no board: SubmitScore drops such a score and GetGhost
// returns at once.
std::string PlayfabManager::GetLeaderboardName(GameMode mode, bool) {
  switch (mode) {
    case GameMode::Infinite:
      return backend::kInfiniteClimb;
    case GameMode::FixedHeight:
      return backend::kTimedClimbFixed;
    case GameMode::Tutorial:
      return "";
  }
  return "";
}

// ---- submission

int PlayfabManager::NewSubmission(GameMode gameMode, int score) {
  ScoreSubmission s;
  // Taken before the push, so the id equals the index returned below: 0 for the first submission,
  // 1 for the second. Methods pass the index on, not a reference, because a later push_back may
  // move the entries.
  s.id = static_cast<int>(submissions.size());
  s.statistic = GetLeaderboardName(gameMode);
  s.value = score;
  submissions.push_back(std::move(s));
  return static_cast<int>(submissions.size()) - 1;
}

// The first outcome stands: a submission already stored or dropped is left as it is and raises
// nothing, so a later failure cannot overwrite its reason. The reason must not be empty, since an
// empty one leaves Settled() false.
void PlayfabManager::SettleSubmission(int submission, const std::string& dropped) {
  ScoreSubmission& s = submissions[submission];
  if (s.Settled()) return;
  s.dropped = dropped;
  if (!dropped.empty()) {
    spdlog::info("Score {} on {} dropped: {}", s.value, s.statistic, dropped);
  }
  ScoreSubmissionSettled.Raise(s);
}

ScoreSubmission PlayfabManager::RefuseScore(GameMode gameMode, int score,
                                            const std::string& reason) {
  const int id = NewSubmission(gameMode, score);
  SettleSubmission(id, reason);
  return submissions[id];
}

// A score is settled at once when it has no board or nobody is logged in, sent at once when no
// time check is wanted, or else held until a fresh server time lets SubmitScoreTimeChecked decide.
// The id comes back in each case, so it says nothing of the outcome.
int PlayfabManager::SubmitScore(GameMode gameMode, int score, bool weeklyScore,
                                bool requireTimeCheck, bool updateLeaderboardAfter,
                                std::string replay) {
  const int id = NewSubmission(gameMode, score);
  submissions[id].replay = std::move(replay);
  if (submissions[id].statistic.empty()) {
    SettleSubmission(id, "no board for this mode");
    return id;
  }
  if (!isLoggedIn) {
    // No queue and no retry: a score made offline is lost.
    SettleSubmission(id, "offline");
    return id;
  }
  updateLeaderboardAfterScoreSumbit = updateLeaderboardAfter;
  if (!requireTimeCheck) {
    SendStatisticUpdate(id);
    return id;
  }
  spdlog::info("Submitting score with time check, start time was: {}", getTimeResult.ToIsoString());
  pendingScoreToUpload = score;
  pendingWeeklyScore = weeklyScore;
  pendingLBName = submissions[id].statistic;
  // Copied before the new time is asked for, because CheckIfNewWeek later reads getTimeResult as
  // the present; without the copy the earlier time would be lost.
  preScoreValidateTime = getTimeResult;
  // A filled slot already has its subscription and its share of the busy count, so neither is
  // taken again. The pending fields above now describe the later score, which is the one the check
  // will judge.
  if (held) {
    // One slot: the later score takes the place of the held one and waits for the same time.
    SettleSubmission(held->submission, "replaced by a later score");
    held->submission = id;
    return id;
  }
  held = HeldSubmission{id, 0};
  heldListener = GetTimeSuccess.Subscribe(this, &PlayfabManager::SubmitScoreTimeChecked);
  BeginRequest();  // the held submission's own share of the busy count
  const int request = RequestServerTime(false);
  // Nothing was sent, so this request will bring no time to empty the slot; left held, the score
  // would keep the busy count raised.
  if (request == 0) {
    ReleaseHeldSubmission("abandoned: no backend connection");
    return id;
  }
  if (held) held->timeRequest = request;
  return id;
}

// Ends the hold without a day check. The slot is cleared and the listener removed before the
// settled event, so a listener that submits again starts a fresh hold. The share goes back under
// the current epoch because HeldSubmission records none, which is right only while the login that
// counted it lasts.
void PlayfabManager::ReleaseHeldSubmission(const std::string& dropped) {
  if (!held) return;
  const int submission = held->submission;
  held.reset();
  if (heldListener != 0) GetTimeSuccess.Unsubscribe(heldListener);
  heldListener = 0;
  EndRequest(loginEpoch);
  SettleSubmission(submission, dropped);
}

// Runs on the next GetTimeSuccess, whichever request brought it, and once per hold, since it
// unsubscribes itself first. A submission that passes goes on to SendStatisticUpdate; one that
// fails is settled here.
void PlayfabManager::SubmitScoreTimeChecked(DateTime newTime) {
  if (!held) return;
  const int submission = held->submission;
  held.reset();
  GetTimeSuccess.Unsubscribe(heldListener);
  heldListener = 0;
  EndRequest(loginEpoch);
  spdlog::info("SubmitScoreTimeCheck - New time is: {}", newTime.ToIsoString());
  // A weekly score may cross midnight, but not Monday's: Tuesday 23:50 to Wednesday 00:10 passes
  // here and would fail the daily check, while Sunday 23:50 to Monday 00:10 fails both. The
  // comparison reads getTimeResult, not newTime, so that field must be updated before the event is
  // raised.
  if (pendingWeeklyScore) {
    bool weekHasChanged = false;
    bool exactlyOneWeekDif = false;
    CheckIfNewWeek(preScoreValidateTime, weekHasChanged, exactlyOneWeekDif);
    if (weekHasChanged) {
      spdlog::info("SubmitScoreTimeCheck - Week has changed");
      SubmitScoreTimeCheckResult.Raise(false);
      SettleSubmission(submission, "the week changed during the run");
      return;
    }
    spdlog::info("SubmitScoreTimeCheck - Week is same");
  } else {
    // Dates are compared, not elapsed time: 23:59 and 00:01 differ though only two minutes apart.
    if (newTime.Date().ticks != preScoreValidateTime.Date().ticks) {
      spdlog::info("SubmitScoreTimeCheck - Day has changed");
      SubmitScoreTimeCheckResult.Raise(false);
      SettleSubmission(submission, "the day changed during the run");
      return;
    }
    spdlog::info("SubmitScoreTimeCheck - Day is same");
  }
  SendStatisticUpdate(submission);
  SubmitScoreTimeCheckResult.Raise(true);
}

void PlayfabManager::CheckIfNewWeek(const DateTime& dateToCheck, bool& weekHasChanged,
                                    bool& exactlyOneWeekDif) const {
  const WeekComparison weeks = CompareWeeks(getTimeResult, dateToCheck);
  weekHasChanged = weeks.weekHasChanged;
  exactlyOneWeekDif = weeks.exactlyOneWeekDif;
}

// The only place a statistic leaves the game.
void PlayfabManager::SendStatisticUpdate(int submission) {
  BackendClient* client = Client();
  if (client == nullptr) {
    SettleSubmission(submission, "no backend connection");
    return;
  }
  ScoreSubmission& s = submissions[submission];
  s.sent = true;
  ++s.attempts;
  const int epoch = BeginRequest();
  backend::UpdateStatisticsRequest request;
  request.statistics.push_back({s.statistic, s.value});
  request.replay = s.replay;
  // The callbacks carry the index and the epoch, as the vector may grow and the login may end
  // before the answer. The manager itself may be gone by then, hence the test of Get().
  client->Send(
      std::move(request),
      [self = engine::Ref<PlayfabManager>(this), epoch,
       submission](const backend::UpdateStatisticsResult&) {
        if (PlayfabManager* m = self.Get()) m->OnStatisticsUpdated(epoch, submission);
      },
      [self = engine::Ref<PlayfabManager>(this), epoch,
       submission](const backend::BackendFailure& failure) {
        if (PlayfabManager* m = self.Get()) {
          m->OnStatisticsFailed(epoch, submission, ErrorOf(failure));
        }
      });
}

void PlayfabManager::OnStatisticsUpdated(int epoch, int submission) {
  spdlog::info("Successfully submitted high score");
  submissions[submission].stored = true;
  // The score is on the board even when the session ended meanwhile; only the follow-ups belong
  // to the session.
  if (epoch == loginEpoch && updateLeaderboardAfterScoreSumbit) {
    StopRoutine(delayRoutine);
    delayRoutine = StartRoutine(DelayThenFetchToday(epoch));
  } else if (EndRequest(epoch)) {
    GenericPlayfabSuccess.Raise();
  }
  // Raised directly: stored is already true, so SettleSubmission would return early and tell
  // nobody.
  ScoreSubmissionSettled.Raise(submissions[submission]);
}

// Sorts a failed send three ways: a busy checker gets the score again, a replay refusal is
// explained to the player, and anything else goes to Failed. With kBusyAttempts at 3, busy answers
// to attempts 1 and 2 each lead to another send; the third is not below 3, falls through and is
// shown as a refusal.
void PlayfabManager::OnStatisticsFailed(int epoch, int submission, const BackendError& error) {
  // A climb the board replayed and refused, or could not check now, is no network error: the
  // player is told what became of the score and stays logged in.
  if (error.code == static_cast<int>(backend::ErrorCode::VerifierBusy) && epoch == loginEpoch &&
      submissions[submission].attempts < kBusyAttempts) {
    spdlog::info("The board's checkers are busy; the score goes again in {} s", kBusyRetrySeconds);
    // The request's share of the busy count is kept until the score goes again.
    StartRoutine(SendAgainLater(epoch, submission));
    return;
  }
  if (const std::optional<ReplayRefusal> refusal = ReplayRefusalOf(error.code)) {
    spdlog::info("The board refused the score: {}", error.errorReport);
    SettleSubmission(submission, fmt::format("refused by the backend ({})", error.code));
    // Ended here because this path skips Failed. The result is ignored: the message is shown even
    // when the login has changed since.
    EndRequest(epoch);
    Main::ShowSimpleMessage(refusal->heading, refusal->body, true, {}, true);
    return;
  }
  if (epoch == loginEpoch) {
    SettleSubmission(submission, fmt::format("refused by the backend ({})", error.code));
  } else {
    SettleSubmission(submission, "abandoned: logged out");
  }
  Failed(epoch, error);
}

engine::Routine PlayfabManager::SendAgainLater(int epoch, int submission) {
  // Real time, so a paused game's score still goes.
  co_await engine::WaitRealSeconds{kBusyRetrySeconds};
  // False means a log-out came during the wait, so the score must not go out under another login.
  // Otherwise the old share is given back first, since SendStatisticUpdate takes a new one.
  if (!EndRequest(epoch)) {
    SettleSubmission(submission, "abandoned: logged out");
    co_return;
  }
  SendStatisticUpdate(submission);
}

engine::Routine PlayfabManager::DelayThenFetchToday(int epoch) {
  // Real time, so a paused game still gets its standing.
  co_await engine::WaitRealSeconds{TimeToDelay};
  // A log-out during the wait cancels the fetch. The standing's request counts itself, so the
  // share held through the delay ends first.
  if (!EndRequest(epoch)) co_return;
  GetTodayPlayerDailyLeaderboardDetails();
}

// ---- the ghost

void PlayfabManager::GetGhost(GameMode mode) {
  const std::string statistic = GetLeaderboardName(mode);
  // GhostReceived is not raised on these early returns or on a failure, so a run must not wait for
  // it.
  if (!isLoggedIn || statistic.empty()) return;
  BackendClient* client = Client();
  if (client == nullptr) return;
  const int epoch = BeginRequest();
  client->Send(
      backend::GhostRequest{statistic, std::nullopt},
      [self = engine::Ref<PlayfabManager>(this), epoch](const backend::GhostResult& result) {
        PlayfabManager* m = self.Get();
        if (m == nullptr || !m->EndRequest(epoch)) return;
        m->GhostReceived.Raise(result);
      },
      [self = engine::Ref<PlayfabManager>(this), epoch](const backend::BackendFailure& failure) {
        PlayfabManager* m = self.Get();
        if (m == nullptr || !m->EndRequest(epoch)) return;
        spdlog::info("No ghost for this run: {} ({})", failure.message, failure.code);
        // Called straight rather than through Failed: the code is still acted on, but the failure
        // is not shown.
        m->HandleErrorCode(failure.code);
      });
}

// ---- standings

void PlayfabManager::GetPlayerLBDetails(GameMode mode, int TimeOffset, bool) {
  if (TimeOffset > 1) {
    spdlog::error("GetPlayerLBDetails: the version offset cannot exceed 1 (it was {})", TimeOffset);
    return;
  }
  std::string statistic;
  std::string key;
  // Offset 0 is today and 1 yesterday. The statistic is the same for both; the player-count key
  // and the version offset change. FixedHeight with 1 gives kTimedClimbFixed,
  // kTimedPlayerCountYesterday and VersionOffset 1.
  if (mode == GameMode::FixedHeight) {
    statistic = backend::kTimedClimbFixed;
    if (TimeOffset == 0) key = backend::kTimedPlayerCountToday;
    if (TimeOffset == 1) key = backend::kTimedPlayerCountYesterday;
  } else if (mode == GameMode::Infinite) {
    statistic = backend::kInfiniteClimb;
    if (TimeOffset == 0) key = backend::kInfinitePlayerCountToday;
    if (TimeOffset == 1) key = backend::kInfinitePlayerCountYesterday;
  }
  GetPlayerLBDetails(statistic, key, TimeOffset);
}

void PlayfabManager::GetPlayerLBDetails(const std::string& statisticName,
                                        const std::string& titleDataKey, int versionOffset) {
  ExecuteSummaryFunction(backend::kGetQuickLBDetails, {{"RequestedTitleDataKey", titleDataKey},
                                                       {"RequestedStatisticName", statisticName},
                                                       {"VersionOffset", versionOffset}});
}

void PlayfabManager::GetTodayPlayerDailyLeaderboardDetails() {
  ExecuteSummaryFunction(backend::kGetCurrentPlayerDailyLeaderboardDetails, nullptr);
}
void PlayfabManager::GetYesterdayPlayerDailyLeaderboardDetails() {
  ExecuteSummaryFunction(backend::kGetYesterdayPlayerDailyLeaderboardDetails, nullptr);
}
void PlayfabManager::GetPlayerWeeklyLeaderboardDetails() {
  ExecuteSummaryFunction(backend::kGetCurrentPlayerWeeklyLeaderboardDetails, nullptr);
}
void PlayfabManager::GetPreviousPlayerWeeklyLeaderboardDetails() {
  ExecuteSummaryFunction(backend::kGetLastWeekPlayerWeeklyLeaderboardDetails, nullptr);
}

// Common path of the standings requests. Their answers end in the same event, which carries no
// mark of the board or period, so a screen must remember what it asked. Logged out or without a
// client, it returns and raises nothing.
void PlayfabManager::ExecuteSummaryFunction(const std::string& functionName,
                                            const nlohmann::json& parameters) {
  if (!isLoggedIn) return;
  BackendClient* client = Client();
  if (client == nullptr) return;
  const int epoch = BeginRequest();
  client->Send(
      backend::ExecuteFunctionRequest{functionName, parameters, true},
      [self = engine::Ref<PlayfabManager>(this),
       epoch](const backend::ExecuteFunctionResult& result) {
        if (PlayfabManager* m = self.Get()) {
          m->OnProcessQuickLBDetailsResponse(epoch, result.functionResult);
        }
      },
      [self = engine::Ref<PlayfabManager>(this), epoch](const backend::BackendFailure& failure) {
        if (PlayfabManager* m = self.Get()) m->Failed(epoch, ErrorOf(failure));
      });
}

void PlayfabManager::OnProcessQuickLBDetailsResponse(int epoch, const nlohmann::json& result) {
  // Parsed before EndRequest, because an unreadable summary goes to Failed, which is handed the
  // epoch and ends the request itself; ending it here too would take two shares.
  auto parsed = ParseQuickLBDetails(result);
  if (const std::string* problem = std::get_if<std::string>(&parsed)) {
    // A failed request like any other, so the screen waiting for the standing is released.
    Failed(epoch, {kUnreadableSummaryCode, "The backend's summary could not be read: " + *problem});
    return;
  }
  if (!EndRequest(epoch)) return;
  cachedLBProgress = std::get<PlayerLeaderboardData>(parsed);
  yourBestScore = cachedLBProgress.score;
  PlayfabPlayerLeaderboardDataResponse.Raise(cachedLBProgress);
}

// ---- pages

void PlayfabManager::GetLeaderboard(bool aroundPlayer, const std::string& leaderboardName,
                                    int startPosition, int maxResults, int version) {
  if (!isLoggedIn) return;
  BackendClient* client = Client();
  if (client == nullptr) return;
  const int epoch = BeginRequest();
  auto onPage = [self = engine::Ref<PlayfabManager>(this),
                 epoch](const backend::LeaderboardResult& result) {
    PlayfabManager* m = self.Get();
    if (m == nullptr || !m->EndRequest(epoch)) return;
    m->PlayfabLeaderboardResponse.Raise(result.entries, result.version);
  };
  auto onFailure = [self = engine::Ref<PlayfabManager>(this),
                    epoch](const backend::BackendFailure& failure) {
    if (PlayfabManager* m = self.Get()) m->Failed(epoch, ErrorOf(failure));
  };
  // Version 0 stands for the current board and is sent as no version at all.
  std::optional<int> sentVersion;
  if (version != 0) sentVersion = version;
  if (aroundPlayer) {
    client->Send(backend::LeaderboardAroundPlayerRequest{leaderboardName, maxResults, sentVersion},
                 std::move(onPage), std::move(onFailure));
  } else {
    client->Send(
        backend::LeaderboardRequest{leaderboardName, startPosition, maxResults, sentVersion},
        std::move(onPage), std::move(onFailure));
  }
}

void PlayfabManager::GetCurrentLeaderboardVersion(const std::string& leaderboardName) {
  if (!isLoggedIn) return;
  BackendClient* client = Client();
  if (client == nullptr) return;
  const int epoch = BeginRequest();
  // Asks for a single row because only the version in the answer is used; naming no version makes
  // the server answer for the current one.
  client->Send(
      backend::LeaderboardRequest{leaderboardName, 0, 1, std::nullopt},
      [self = engine::Ref<PlayfabManager>(this), epoch](const backend::LeaderboardResult& result) {
        PlayfabManager* m = self.Get();
        if (m == nullptr || !m->EndRequest(epoch)) return;
        m->GetCurrentLeaderboardVersionSuccess.Raise(result.version);
      },
      [self = engine::Ref<PlayfabManager>(this), epoch](const backend::BackendFailure& failure) {
        if (PlayfabManager* m = self.Get()) m->Failed(epoch, ErrorOf(failure));
      });
}

}  // namespace handhold
