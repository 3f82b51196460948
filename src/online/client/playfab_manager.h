// PlayfabManager: the game's only client of the backend, a component on the root object. It logs
// the player in with the device id, fetches the server's clock (the only clock the challenges and
// boards trust), sets the display name, submits scores with a check that the run did not cross the
// server's midnight, fetches standings and pages, and keeps a count of requests in flight that
// screens test before acting. Failures are sorted into those that log the player out and those
// that do not. Everything it learns is told through events, on the main thread.
//
// Every request belongs to a login epoch; a log-out starts a new one, and answers of an older
// epoch change nothing, so the busy count can never go below 0 or stay raised by a dead session.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game_mode.h"
#include "core/online_session.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "online/client/player_leaderboard_data.h"
#include "online/client/score_submission.h"
#include "online/client/week_arithmetic.h"

namespace handhold {

class BackendClient;

class PlayfabManager : public OnlineSession {
 public:
  static constexpr float TimeToDelay = 1.0f;
  // A busy server's checkers (VerifierBusy) get the score again after this many real seconds,
  // up to kBusyAttempts sends in all, before the player is told.
  static constexpr float kBusyRetrySeconds = 5.0f;
  static constexpr int kBusyAttempts = 3;

  static engine::Ref<PlayfabManager> instance;

  // Raised by OnlineSession: GenericPlayfabError, PlayfabLoginError, LoginSuccess,
  // GetTimeSuccess, LoggedOut.
  // A display name or a score was stored.
  engine::Event<> GenericPlayfabSuccess;
  engine::Event<PlayerLeaderboardData> PlayfabPlayerLeaderboardDataResponse;
  engine::Event<std::vector<LeaderboardEntry>, int> PlayfabLeaderboardResponse;
  engine::Event<int> GetCurrentLeaderboardVersionSuccess;
  // Declared for screens that ask; never raised.
  engine::Event<bool> HasDayChangedResult;
  // A time-checked submission's day check: true when the score was sent, false when the run
  // crossed the server's midnight (or Monday's, for a weekly hold) and it was dropped.
  engine::Event<bool> SubmitScoreTimeCheckResult;
  // Every submission once it is stored or dropped, whatever dropped it (offline, a refusal, a
  // failed time check, a log-out).
  engine::Event<ScoreSubmission> ScoreSubmissionSettled;

  bool isAttemptingToLogIn = false;
  bool initialLoginAttempt = false;
  static bool divideScoresBy10;
  int yourBestScore = 0;
  std::string yourPlayfabID;
  // Absent for an account that never got a display name; "" offline or for a one-space name.
  std::optional<std::string> yourPlayfabDisplayName = std::string();
  int currentlyProcessingRequests = 0;
  PlayerLeaderboardData cachedLBProgress;
  DateTime preScoreValidateTime;
  int pendingScoreToUpload = 0;
  bool pendingWeeklyScore = false;
  std::string pendingLBName;
  bool updateLeaderboardAfterScoreSumbit = false;

  // ---- login, time, name
  bool Login(bool isInitialAttempt = false) override;
  // No login guard: may be called before the login has finished.
  void GetPlayfabServerTime();
  void SetDisplayName(const std::string& newDisplayName);
  // The name chooser's form: its own answer, not the shared success event a stored score also
  // raises. A name the backend refuses (taken, 2001, or not allowed, 2002) goes to `refused` and
  // leaves the session and the scene as they are; other failures are handled as any request's.
  // False (nothing sent) while offline.
  bool SetDisplayName(const std::string& newDisplayName, std::function<void()> stored,
                      std::function<void(const BackendError&)> refused);
  // True (and logged) while requests are in flight.
  bool isProcessing() const;
  void HandleErrorCode(int ErrorCode);
  void FailureCallback(const BackendError& error);

  // ---- scores and boards
  static std::string GetLeaderboardName(GameMode mode, bool weekly = false);
  // The one way a score reaches a board. Returns the submission's id (ScoreSubmission::id).
  // `replay` is the climb's replay (engine/input/replay.h), which a verifying board re-runs.
  int SubmitScore(GameMode gameMode, int score, bool weeklyScore, bool requireTimeCheck = true,
                  bool updateLeaderboardAfter = false, std::string replay = {});
  // The day's best verified climb on the mode's board, for the run to race as a ghost: raised on
  // GhostReceived (found or not). Nothing is sent offline; a failure is logged, never shown, for
  // a run goes on as well without a ghost.
  void GetGhost(GameMode mode);
  engine::Event<backend::GhostResult> GhostReceived;
  // Records a score that is never sent, with the reason (a run that used developer aids).
  ScoreSubmission RefuseScore(GameMode gameMode, int score, const std::string& reason);
  void GetPlayerLBDetails(GameMode mode, int TimeOffset, bool weekly = false);
  void GetPlayerLBDetails(const std::string& statisticName, const std::string& titleDataKey,
                          int versionOffset);
  void GetTodayPlayerDailyLeaderboardDetails();
  void GetYesterdayPlayerDailyLeaderboardDetails();
  void GetPlayerWeeklyLeaderboardDetails();
  void GetPreviousPlayerWeeklyLeaderboardDetails();
  void GetLeaderboard(bool aroundPlayer, const std::string& leaderboardName, int startPosition,
                      int maxResults, int version = 0);
  void GetCurrentLeaderboardVersion(const std::string& leaderboardName);
  void CheckIfNewWeek(const DateTime& dateToCheck, bool& weekHasChanged,
                      bool& exactlyOneWeekDif) const;
  static DateTime GetLastMondayOfDate(const DateTime& date) {
    return handhold::GetLastMondayOfDate(date);
  }
  static DateTime GetNextMonday(const DateTime& currentDate) {
    return handhold::GetNextMonday(currentDate);
  }

  // Every submission of the process, oldest first.
  const std::vector<ScoreSubmission>& Submissions() const { return submissions; }
  // "Offline", "Logging in" or "Logged in".
  const char* LoginState() const;
  // Which login the requests in flight belong to; a log-out starts the next.
  int LoginEpoch() const { return loginEpoch; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct HeldSubmission {
    int submission = 0;  // index into submissions
    int timeRequest = 0;
  };

  BackendClient* Client();
  // Adds one to the busy count and returns the epoch the request belongs to.
  int BeginRequest();
  // Takes one from the busy count for an answer of `epoch`; false (nothing taken) for an answer
  // of an older epoch, which the caller then ignores.
  bool EndRequest(int epoch);
  // The shared failure handler for an answer of `epoch`.
  void Failed(int epoch, const BackendError& error);
  void LogOut(int errorCode);

  void OnLoginSuccess(int epoch, int attempt, const std::string& playerId,
                      const std::optional<std::string>& titleDisplayName);
  void OnLoginFailure(int epoch, int attempt, const BackendError& error);
  // `completesLogin`: this is the time request that ends a login. Returns the request's number
  // (0 when nothing was sent).
  int RequestServerTime(bool completesLogin);
  void onGetTimeSuccess(int epoch, DateTime time);
  void SetDisplayNameSuccess(int epoch, const std::string& storedName);

  void SubmitScoreTimeChecked(DateTime newTime);
  void SendStatisticUpdate(int submission);
  void OnStatisticsUpdated(int epoch, int submission);
  void OnStatisticsFailed(int epoch, int submission, const BackendError& error);
  void SettleSubmission(int submission, const std::string& dropped);
  void ReleaseHeldSubmission(const std::string& dropped);
  engine::Routine DelayThenFetchToday(int epoch);
  // A score the server had no free checker for goes again a little later, a few times.
  engine::Routine SendAgainLater(int epoch, int submission);
  void ExecuteSummaryFunction(const std::string& functionName, const nlohmann::json& parameters);
  void OnProcessQuickLBDetailsResponse(int epoch, const nlohmann::json& result);
  int NewSubmission(GameMode gameMode, int score);

  int loginEpoch = 0;
  // Numbers the logins sent; only the latest may end the attempt, whatever epoch it began in.
  int loginAttempts = 0;
  int nextTimeRequest = 0;
  std::optional<HeldSubmission> held;
  engine::SubscriptionId heldListener = 0;
  engine::RoutineId delayRoutine = 0;
  std::vector<ScoreSubmission> submissions;
};

}  // namespace handhold
