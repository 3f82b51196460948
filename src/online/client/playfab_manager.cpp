/*
 * Sends login, server-time and display-name requests to the backend and turns the answers into
 * session state and events. A login takes two steps: the accepted login asks for the server time,
 * and the session opens when that time arrives. BeginRequest counts a request and hands out the
 * current loginEpoch, which the answer brings back; LogOut raises the epoch, so answers from an
 * ended session can be told apart and dropped. Callbacks hold a Ref to the manager and do nothing
 * once it is gone.
 */
#include "online/client/playfab_manager.h"

#include <spdlog/spdlog.h>

#include "backend/protocol/error_code.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/diagnostics/run_summary.h"
#include "engine/services/platform_services.h"
#include "online/client/failure_codes.h"
#include "online/connection/backend_connection.h"

namespace handhold {

engine::Ref<PlayfabManager> PlayfabManager::instance;
bool PlayfabManager::divideScoresBy10 = true;

namespace {

constexpr const char* kSummarySection = "online";

BackendError ErrorOf(const backend::BackendFailure& failure) {
  return BackendError{failure.code, failure.message};
}

DateTime ServerTimeOf(const backend::ServerTimeResult& result) {
  return DateTime::FromUnixMilliseconds(result.time.time_since_epoch().count());
}

}  // namespace

void PlayfabManager::Awake() {
  // The first manager stays and the newcomer removes itself. It returns before registering the
  // summary section, and OnDestroy checks the instance too, so its removal disturbs neither.
  if (instance && instance.Get() != this) {
    spdlog::warn("A second PlayfabManager was created; {} keeps the backend client",
                 instance->GetObject().Name());
    GetEngine().Destroy(GetObject());
    return;
  }
  instance = this;
  // The callback holds a Ref instead of a bare pointer, so a summary built after the manager has
  // gone gets null for this section.
  GetEngine().System<engine::RunSummary>().SetSection(
      kSummarySection, [self = engine::Ref<PlayfabManager>(this)]() -> nlohmann::json {
        const PlayfabManager* m = self.Get();
        if (m == nullptr) return nullptr;
        nlohmann::json out = {{"loginState", m->LoginState()},
                              {"busy", m->currentlyProcessingRequests},
                              {"day", m->todaysDay},
                              {"playerId", m->yourPlayfabID}};
        // Zero ticks mean that no server time has arrived yet; that is reported as null, not as a
        // date.
        out["lastServerTime"] = m->getTimeResult.ticks == 0
                                    ? nlohmann::json()
                                    : nlohmann::json(m->getTimeResult.ToIsoString() + "Z");
        out["displayName"] =
            m->yourPlayfabDisplayName ? nlohmann::json(*m->yourPlayfabDisplayName) : nullptr;
        nlohmann::json list = nlohmann::json::array();
        for (const ScoreSubmission& s : m->submissions) list.push_back(s.ToJson());
        out["submissions"] = std::move(list);
        return out;
      });
}

void PlayfabManager::OnDestroy() {
  if (instance.Get() != this) return;
  instance.Reset();
  GetEngine().System<engine::RunSummary>().RemoveSection(kSummarySection);
}

BackendClient* PlayfabManager::Client() {
  // The client is looked up for each request and not kept. A null is logged here, so callers only
  // have to give up.
  BackendClient* client = BackendConnection::Of(GetEngine()).Client();
  if (client == nullptr) {
    spdlog::error("PlayfabManager: no backend connection; connect one before sending requests");
  }
  return client;
}

const char* PlayfabManager::LoginState() const {
  if (isLoggedIn) return "Logged in";
  return isAttemptingToLogIn ? "Logging in" : "Offline";
}

// ---- busy count

int PlayfabManager::BeginRequest() {
  ++currentlyProcessingRequests;
  return loginEpoch;
}

bool PlayfabManager::EndRequest(int epoch) {
  // False tells the caller to ignore the answer. The count is left alone then, because LogOut
  // already zeroed it: with two requests sent at epoch 3, a log-out moves to epoch 4, and their
  // late answers must not lower the count of newer requests.
  if (epoch != loginEpoch) {
    spdlog::debug("An answer of an earlier login arrived after a log-out; it is ignored");
    return false;
  }
  if (currentlyProcessingRequests > 0) --currentlyProcessingRequests;
  return true;
}

bool PlayfabManager::isProcessing() const {
  if (currentlyProcessingRequests == 0) return false;
  spdlog::info(
      "A backend call was attempted while {} requests are in flight; try again once "
      "they are answered",
      currentlyProcessingRequests);
  return true;
}

// ---- login

bool PlayfabManager::Login(bool isInitialAttempt) {
  if (isAttemptingToLogIn) return false;
  BackendClient* client = Client();
  if (client == nullptr) return false;
  // Both flags are set before Send, so the answer's handler finds them in place however soon it
  // runs.
  isAttemptingToLogIn = true;
  initialLoginAttempt = isInitialAttempt;
  backend::LoginRequest request;
  request.titleId = backend::kHandholdTitleId;
  if (const auto* services = GetEngine().FindSystem<engine::PlatformServices>()) {
    request.customId = services->deviceId;
  }
  request.createAccount = true;
  request.getAccountInfo = true;
  const int epoch = BeginRequest();
  // The epoch guards the busy count, while this number guards the login itself. A failed attempt
  // need not change the epoch, but an answer to attempt 1 no longer matches once attempt 2 has
  // begun.
  const int attempt = ++loginAttempts;
  client->Send(
      std::move(request),
      [self = engine::Ref<PlayfabManager>(this), epoch,
       attempt](const backend::LoginResult& result) {
        if (PlayfabManager* m = self.Get()) {
          m->OnLoginSuccess(epoch, attempt, result.playerId, result.titleDisplayName);
        }
      },
      [self = engine::Ref<PlayfabManager>(this), epoch,
       attempt](const backend::BackendFailure& failure) {
        if (PlayfabManager* m = self.Get()) m->OnLoginFailure(epoch, attempt, ErrorOf(failure));
      });
  return true;
}

void PlayfabManager::OnLoginSuccess(int epoch, int attempt, const std::string& playerId,
                                    const std::optional<std::string>& titleDisplayName) {
  // A log-out while the login was on its way ends the session, not the attempt.
  EndRequest(epoch);
  if (!isAttemptingToLogIn || attempt != loginAttempts) return;
  spdlog::info("Logged in");
  yourPlayfabID = playerId;
  // A name of a single space is kept as an empty string, which differs from having no name: the
  // optional holds a value, so the summary shows a string and not null.
  if (titleDisplayName && *titleDisplayName == " ") {
    yourPlayfabDisplayName = std::string();
  } else {
    yourPlayfabDisplayName = titleDisplayName;
  }
  RequestServerTime(true);
}

void PlayfabManager::OnLoginFailure(int epoch, int attempt, const BackendError& error) {
  EndRequest(epoch);
  if (!isAttemptingToLogIn || attempt != loginAttempts) return;
  spdlog::warn("The backend login failed");
  spdlog::error("{}", error.errorReport);
  // Cleared before any event is raised, so a listener can call Login again at once. A failed
  // initial attempt raises only PlayfabLoginError; later ones also go through the code handling
  // and the generic error.
  isAttemptingToLogIn = false;
  if (!initialLoginAttempt) {
    HandleErrorCode(error.code);
    GenericPlayfabError.Raise(error);
  }
  PlayfabLoginError.Raise(error);
}

// ---- server time

void PlayfabManager::GetPlayfabServerTime() {
  RequestServerTime(false);
}

int PlayfabManager::RequestServerTime(bool completesLogin) {
  BackendClient* client = Client();
  if (client == nullptr) return 0;
  const int epoch = BeginRequest();
  // The number is returned so that a held score can be tied to the time request it waits for; 0
  // means that nothing was sent.
  const int request = ++nextTimeRequest;
  client->Send(
      backend::ServerTimeRequest{},
      [self = engine::Ref<PlayfabManager>(this), epoch,
       completesLogin](const backend::ServerTimeResult& result) {
        PlayfabManager* m = self.Get();
        if (m == nullptr) return;
        if (completesLogin && m->isAttemptingToLogIn) {
          // The result is ignored on purpose, as in OnLoginSuccess: a changed epoch does not
          // cancel the login attempt.
          m->EndRequest(epoch);
          // The day, the time and both flags are set before the event, so LoginSuccess listeners
          // see a finished login.
          m->todaysDay = static_cast<int32_t>(ServerTimeOf(result).UnixDayNumber());
          m->getTimeResult = ServerTimeOf(result);
          m->isLoggedIn = true;
          m->isAttemptingToLogIn = false;
          m->LoginSuccess.Raise();
          return;
        }
        m->onGetTimeSuccess(epoch, ServerTimeOf(result));
      },
      [self = engine::Ref<PlayfabManager>(this), epoch, completesLogin,
       request](const backend::BackendFailure& failure) {
        PlayfabManager* m = self.Get();
        if (m == nullptr) return;
        const BackendError error = ErrorOf(failure);
        // A failure in the current session takes the usual path, which may itself log out. An
        // outdated ordinary request stops here, but an outdated one that was to complete a login
        // goes on, so that the attempt can still be ended below.
        if (epoch == m->loginEpoch) {
          m->FailureCallback(error);
        } else if (!completesLogin) {
          return;
        }
        if (completesLogin && m->isAttemptingToLogIn) {
          // The login cannot finish without its first server time: it ends offline, as a
          // failed login does, so nothing waits for it for ever.
          m->isAttemptingToLogIn = false;
          // Failed raises the generic error only while logged in, so a login that was not the
          // initial one has to raise it here.
          if (!m->initialLoginAttempt) m->GenericPlayfabError.Raise(error);
          m->PlayfabLoginError.Raise(error);
        }
        // Matching the number keeps the failure of some other time request from dropping a score
        // that waits for its own.
        if (m->held && m->held->timeRequest == request) {
          spdlog::warn(
              "SubmitScoreTimeCheck - The server time could not be fetched; the score "
              "is dropped");
          m->ReleaseHeldSubmission(
              fmt::format("abandoned: the server time could not be fetched ({})", error.code));
        }
      });
  return request;
}

void PlayfabManager::onGetTimeSuccess(int epoch, DateTime time) {
  if (!EndRequest(epoch)) return;
  todaysDay = static_cast<int32_t>(time.UnixDayNumber());
  getTimeResult = time;
  // Only a login under way is completed by a time, and only by its own; a time that arrives
  // while offline is kept and raises nothing.
  if (isLoggedIn) GetTimeSuccess.Raise(time);
}

// ---- failures

void PlayfabManager::FailureCallback(const BackendError& error) {
  // Passing the current epoch makes the failure count as this session's, so a caller must rule out
  // an outdated answer first, as RequestServerTime does.
  Failed(loginEpoch, error);
}

void PlayfabManager::Failed(int epoch, const BackendError& error) {
  if (!EndRequest(epoch)) return;
  spdlog::warn("A backend request failed");
  spdlog::error("{}", error.errorReport);
  HandleErrorCode(error.code);
  // Tested after HandleErrorCode, which may have ended the session. While logged in, code 503
  // therefore raises LoggedOut without the generic error, whereas 1000 leaves the session open and
  // raises the generic one.
  if (isLoggedIn) GenericPlayfabError.Raise(error);
}

void PlayfabManager::HandleErrorCode(int ErrorCode) {
  switch (HandlingOf(ErrorCode)) {
    case FailureHandling::LogOut:
      // Without a session there is nothing to end, so such a code during an offline login raises
      // no LoggedOut; the login's own failure handling reports it.
      if (isLoggedIn) LogOut(ErrorCode);
      return;
    case FailureHandling::CarryOn:
      return;
    case FailureHandling::Uncommon:
      spdlog::info("Uncommon error occured");
      return;
  }
}

void PlayfabManager::LogOut(int errorCode) {
  // The flag, the count and the epoch change before LoggedOut is raised, so a listener that logs
  // in again starts with a fresh count and a current epoch.
  isLoggedIn = false;
  currentlyProcessingRequests = 0;
  // Answers still on their way belong to the session that just ended.
  ++loginEpoch;
  // Clearing removes all subscribers, so whoever listens for times or leaderboard data must
  // subscribe again after the next login.
  GetTimeSuccess.Clear();
  heldListener = 0;
  PlayfabPlayerLeaderboardDataResponse.Clear();
  StopRoutine(delayRoutine);
  ReleaseHeldSubmission("abandoned: logged out");
  LoggedOut.Raise(errorCode);
}

// ---- display name

void PlayfabManager::SetDisplayName(const std::string& newDisplayName) {
  // This overload drops the request silently when offline; the one below reports it by returning
  // false.
  if (!isLoggedIn) return;
  BackendClient* client = Client();
  if (client == nullptr) return;
  const int epoch = BeginRequest();
  client->Send(
      backend::UpdateDisplayNameRequest{newDisplayName},
      [self = engine::Ref<PlayfabManager>(this),
       epoch](const backend::UpdateDisplayNameResult& result) {
        if (PlayfabManager* m = self.Get()) m->SetDisplayNameSuccess(epoch, result.displayName);
      },
      [self = engine::Ref<PlayfabManager>(this), epoch](const backend::BackendFailure& failure) {
        if (PlayfabManager* m = self.Get()) m->Failed(epoch, ErrorOf(failure));
      });
}

bool PlayfabManager::SetDisplayName(const std::string& newDisplayName, std::function<void()> stored,
                                    std::function<void(const BackendError&)> refused) {
  // After a false, neither callback runs. After a true, both can still stay silent: when a log-out
  // comes first, when the manager is gone, or when the failure is not about the name.
  if (!isLoggedIn) return false;
  BackendClient* client = Client();
  if (client == nullptr) return false;
  const int epoch = BeginRequest();
  client->Send(
      backend::UpdateDisplayNameRequest{newDisplayName},
      [self = engine::Ref<PlayfabManager>(this), epoch,
       stored = std::move(stored)](const backend::UpdateDisplayNameResult& result) {
        PlayfabManager* m = self.Get();
        // The epoch is checked here as well because SetDisplayNameSuccess does not tell whether it
        // ignored the answer, and stored must not run if it did.
        if (m == nullptr || m->loginEpoch != epoch) return;
        m->SetDisplayNameSuccess(epoch, result.displayName);
        if (stored) stored();
      },
      [self = engine::Ref<PlayfabManager>(this), epoch,
       refused = std::move(refused)](const backend::BackendFailure& failure) {
        PlayfabManager* m = self.Get();
        if (m == nullptr) return;
        const BackendError error = ErrorOf(failure);
        const bool nameRefused =
            error.code == static_cast<int>(backend::ErrorCode::DisplayNameNotAvailable) ||
            error.code == static_cast<int>(backend::ErrorCode::InvalidDisplayName);
        // Only the two name refusals go to the caller, bypassing the code handling and the generic
        // error. Without a refused callback they take the general path, so they are still
        // reported.
        if (!nameRefused || !refused) {
          m->Failed(epoch, error);
          return;
        }
        if (!m->EndRequest(epoch)) return;
        spdlog::info("The display name was refused ({})", error.code);
        refused(error);
      });
  return true;
}

void PlayfabManager::SetDisplayNameSuccess(int epoch, const std::string& storedName) {
  if (!EndRequest(epoch)) return;
  // Keeps the name the backend sent back, not the one requested, and sets it before the event so
  // that listeners read the new value.
  yourPlayfabDisplayName = storedName;
  spdlog::info("Display name updated");
  GenericPlayfabSuccess.Raise();
}

}  // namespace handhold
