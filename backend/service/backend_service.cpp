/*
 * Answers the game's requests from maps and boards held in memory, with a database behind them. A
 * request is first admitted (load, rate limits, ticket); reads then use the memory under stateLock
 * and load a missing board from the reader storage. Writes are returned as a plan of three steps:
 * one stores through the writer storage, one brings the memory in line, one hands out the answer.
 * A commit queue owns the writer once the constructor is done, and a watcher thread feeds changes
 * found in the database through the same queue. No path here takes stateLock while it holds
 * readerStorageMutex.
 */
#include "backend/service/backend_service.h"

#include <algorithm>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "backend/protocol/log_text.h"
#include "backend/service/commit_queue.h"
#include "backend/service/display_name_rules.h"
#include "backend/service/score_verification.h"
#include "backend/service/secure_hash.h"
#include "backend/service/secure_random.h"
#include "backend/storage/storage.h"

namespace handhold::backend {

namespace {

constexpr std::int64_t kSessionSweepMillis = 3600 * 1000;
constexpr std::size_t kMaxCustomIdLength = 100;
constexpr std::size_t kMaxStatisticsPerUpdate = 10;

// No unit is converted here, so this holds only while TimePoint counts in milliseconds.
std::int64_t Millis(TimePoint time) {
  return time.time_since_epoch().count();
}

// The limiters take a 64-bit key, so the address is hashed and cut to a prefix; two addresses with
// the same prefix would share one allowance.
std::uint64_t AddressKey(std::string_view address) {
  return DigestPrefix(Sha256(address));
}

// Uniqueness is not checked here; the login draws again for as long as storage knows the id.
std::string NewPlayerId() {
  std::string id = RandomHex(8);
  std::transform(id.begin(), id.end(), id.begin(), [](char c) { return std::toupper(c); });
  return id;
}

}  // namespace

// The constructor reports trouble by throwing. A StorageError becomes a logged Failure here, while
// other exceptions pass through to the caller.
Result<std::unique_ptr<BackendService>> BackendService::Open(ServiceOptions options,
                                                             std::shared_ptr<const Clock> clock) {
  try {
    std::unique_ptr<BackendService> service(
        new BackendService(std::move(options), std::move(clock)));
    return std::move(service);
  } catch (const StorageError& error) {
    spdlog::error("backend storage cannot be opened: {}", error.what());
    return Failure(ErrorCode::ServiceUnavailable,
                   fmt::format("The backend's storage cannot be opened: {}", error.what()));
  }
}

// Opens two storages on the same database: the writer is handed to the commit queue, the reader
// serves loads and polls under readerStorageMutex. The login limiters are given no concurrency
// limit, as a login's slot is given back at once.
BackendService::BackendService(ServiceOptions serviceOptions, std::shared_ptr<const Clock> clock)
    : options(std::move(serviceOptions)),
      clock(std::move(clock)),
      writerStorage(std::make_unique<Storage>(options.databasePath, options.busyTimeoutMillis)),
      readerStorage(std::make_unique<Storage>(options.databasePath, options.busyTimeoutMillis)),
      checkpointer(
          std::make_unique<WalCheckpointer>(options.databasePath, options.busyTimeoutMillis)),
      accountLimiter(
          RateLimits{options.rateWindow, options.maxRequestsPerWindow,
                     options.maxStatisticUpdatesPerWindow, options.maxConcurrentRequestsPerAccount},
          "account"),
      addressLimiter(RateLimits{options.rateWindow, options.maxRequestsPerAddressPerWindow, 0,
                                options.maxConcurrentRequestsPerAddress},
                     "address"),
      addressLoginLimiter(RateLimits{options.rateWindow, options.maxLoginsPerAddressPerWindow},
                          "address"),
      accountLoginLimiter(RateLimits{options.rateWindow, options.maxLoginsPerAccountPerWindow},
                          "account") {
  // This and the load run before the commit queue and the watcher exist, so they use the writer
  // storage and fill the maps without taking a lock. Once the queue is built, writes must go
  // through it.
  RekeyDisplayNames(*writerStorage);
  LoadFromStorage();
  // Checkpoints run off the commit path, asked for once the WAL holds an eighth of its bound; the
  // bound is the backstop for writes that come faster than those can finish.
  writerStorage->DisableAutoCheckpoint();
  // With a bound of 64 MiB the callback fires at 8 MiB. It merely asks the checkpointer, so the
  // commit that crosses the mark does not do the copying.
  writerStorage->Database().BoundWal(options.maxWalBytes, options.maxWalBytes / 8,
                                     [this] { checkpointer->Request(); });
  CommitQueue::Sync sync = [] {};  // each commit syncs itself
  // When commits do not sync, the queue is given a function that syncs the WAL file instead. It
  // holds its own copy of the path and so needs no access to the writer storage.
  if (writerStorage->CommitWithoutSync()) {
    sync = [wal = writerStorage->Database().WalPath()] { SyncWalFile(wal); };
  }
  commits = std::make_unique<CommitQueue>(*writerStorage, stateLock, options.maxPendingWrites,
                                          options.maxWritesPerCommit, std::move(sync));
  // Started last, because the thread uses the queue, the checkpointer and the loaded state from
  // its first round on.
  watcher = std::thread([this] { WatchOperatorChanges(); });
}

BackendService::~BackendService() {
  Shutdown();
}

// The exchange lets the first call alone do the work, so the destructor may follow an explicit
// Shutdown. The checkpointer stops last, since the watcher can still ask it for work until it is
// joined.
void BackendService::Shutdown() {
  if (stopped.exchange(true)) return;
  commits->Stop();
  { std::lock_guard lock(watcherMutex); }
  // The watcher holds watcherMutex except while it waits. Taking the mutex once before this notify
  // means the watcher is either asleep and gets woken, or has yet to test `stopped` and will see
  // it set. Without that, the notify could fall between its test and its sleep, and the join would
  // last a whole poll interval.
  watcherWake.notify_all();
  if (watcher.joinable()) watcher.join();
  checkpointer->Stop();
}

// Gives stored names new keys when the key rule has moved on; a database without the setting
// counts as rule 1. The names are gathered first, so no row is changed while the players are still
// being walked.
void BackendService::RekeyDisplayNames(Storage& storage) {
  if (storage.GetSetting(kNameKeyRuleSetting, 1) >= kDisplayNameKeyRule) return;
  std::vector<std::pair<std::int64_t, std::string>> named;
  storage.ForEachPlayer([&](PlayerRow&& row) {
    if (row.displayName) named.emplace_back(row.id, std::move(*row.displayName));
  });
  storage.Begin();
  try {
    // Old keys are cleared first, so the lookup below meets only keys given out in this pass. If
    // players 3 and 9 now share a key and 3 comes first, 3 gets it and 9 is left with NULL.
    storage.Database().Execute("UPDATE players SET name_key = NULL");
    int unkeyed = 0;
    // Oldest first: a later name that now looks like an earlier one keeps its text, not the key.
    for (const auto& [id, name] : named) {
      const std::string key = DisplayNameKey(name);
      if (storage.FindPlayerByNameKey(key)) {
        ++unkeyed;
        continue;
      }
      storage.SetDisplayName(id, name, key);
    }
    // Stored in the same transaction as the keys: a failure rolls back both, and the next start
    // does the whole pass again.
    storage.SetSetting(kNameKeyRuleSetting, kDisplayNameKeyRule);
    storage.Commit();
    spdlog::info(
        "backend recomputed the look-alike keys of {} display names ({} left to earlier "
        "look-alikes)",
        named.size(), unkeyed);
  } catch (...) {
    storage.Rollback();
    throw;
  }
}

void BackendService::LoadFromStorage() {
  const TimePoint now = clock->Now();
  Storage& storage = *readerStorage;
  requestsDisabled = storage.GetSetting(kRequestsDisabledSetting, 0) != 0;
  // Read before the players on purpose. A status change landing between the two reads is then in
  // the row and is also replayed by the watcher, which does no harm; read the other way round, it
  // could be missed.
  lastStatusSeq = storage.GetSetting("status_seq", 0);
  storage.ForEachPlayer([&](PlayerRow&& row) {
    players.Put(row.id,
                PlayerRecord{std::move(row.publicId), std::move(row.displayName), row.status});
  });
  // Passing the current time leaves out sessions that have already expired.
  storage.ForEachSession(Millis(now), [&](SessionRow&& row) {
    sessions.Put(Session{row.ticketHash, row.playerId, row.expiresAtMillis});
  });
  // Continues above the highest stored number, so a score taken after a restart is numbered later
  // than those already kept.
  nextSeq = storage.MaxScoreSeq() + 1;
  const std::vector<BoardKey> pinned = PinnedBoards(now);
  for (const BoardKey& key : pinned) {
    boards.InsertIfAbsent(key, LoadBoard(storage, key), pinned,
                          static_cast<std::size_t>(options.maxResidentBoards),
                          static_cast<std::size_t>(options.maxResidentOldEntries));
  }
  spdlog::info("backend loaded {} players and {} boards from {}", players.Size(), pinned.size(),
               options.databasePath);
}

// Lists the boards that should stay in memory: today and yesterday for each statistic, and this
// week and last week where there is a weekly board. A weekly key carries the week's first day. If
// today is 20000 and the week began on 19997, the days are 20000, 19999, 19997 and 19990.
// ExecuteFunction asks for just these days.
std::vector<BoardKey> BackendService::PinnedBoards(TimePoint now) const {
  const int today = UtcDayNumber(now);
  std::vector<BoardKey> keys;
  for (Statistic statistic : kAllStatistics) {
    keys.push_back({statistic, false, today});
    keys.push_back({statistic, false, today - 1});
    if (HasWeeklyBoard(statistic)) {
      keys.push_back({statistic, true, WeekStartDay(today)});
      keys.push_back({statistic, true, WeekStartDay(today) - 7});
    }
  }
  return keys;
}

int BackendService::CurrentVersion() const {
  return UtcDayNumber(clock->Now());
}

std::size_t BackendService::PendingWrites() const {
  return commits->Depth();
}

const AtomicHistogram& BackendService::CommitBatchSizes() const {
  return commits->BatchSizes();
}

std::size_t BackendService::BoardsInMemory() const {
  std::shared_lock lock(stateLock);
  return boards.Count();
}

// Turns a ticket into a player id. Sessions are kept by the ticket's digest, so the ticket is
// hashed before the lookup. Expiry is judged by caller.now, the same instant the rest of the
// request uses. caller.playerId is set on success alone, so a refused caller must not be used as a
// player.
std::optional<BackendFailure> BackendService::Authenticate(std::string_view ticket,
                                                           Caller& caller) const {
  if (ticket.empty()) return Failure(kBadTicketCode, "A session ticket is required; log in first.");
  const Digest digest = Sha256(ticket);
  std::shared_lock lock(stateLock);
  const std::optional<Session> session = sessions.Find(digest, Millis(caller.now));
  if (!session) {
    return Failure(kBadTicketCode, "The session ticket is unknown or expired; log in again.");
  }
  const PlayerRecord* player = players.Find(session->playerId);
  if (!player) return Failure(ErrorCode::AccountNotFound, "The session's account does not exist.");
  if (player->status == AccountStatus::Banned) {
    return Failure(ErrorCode::AccountBanned, "This account is banned.");
  }
  if (player->status == AccountStatus::Deleted) {
    return Failure(ErrorCode::AccountDeleted, "This account was deleted.");
  }
  caller.playerId = session->playerId;
  return std::nullopt;
}

// Counts the request in and remembers the total including itself, so Admit compares a fixed number
// even while others come and go.
BackendService::Admission::Admission(BackendService& service)
    : service(service), inFlightValue(++service.inFlight) {}

// Gives back just the slots whose flags were set, so a request refused halfway through Admit
// releases what it had taken and no more. The Admission must therefore live as long as the request
// is being worked on.
BackendService::Admission::~Admission() {
  if (accountSlot) service.accountLimiter.Release(static_cast<std::uint64_t>(caller.playerId));
  if (addressSlot) service.addressLimiter.Release(addressKey);
  --service.inFlight;
}

// Runs the checks from cheap to costly, and fills admission.caller on the way. An empty result
// means admitted.
std::optional<BackendFailure> BackendService::Admit(const RequestOrigin& origin, RateClass rate,
                                                    Admission& admission) {
  if (stopped) return Failure(ErrorCode::ServiceUnavailable, "The backend is stopping.");
  // With a limit of 100, the 100th request at once passes and the 101st is refused. Refused
  // requests count too until their Admission is destroyed.
  if (admission.inFlightValue > options.maxInFlight) {
    return Failure(ErrorCode::Overloaded, "The backend is overloaded; try again shortly.");
  }
  if (requestsDisabled) {
    return Failure(ErrorCode::RequestsDisabledForTitle, "Requests are disabled for this game.");
  }
  Caller& caller = admission.caller;
  caller.now = clock->Now();
  caller.clientAddress = origin.clientAddress;
  const bool hasAddress = !origin.clientAddress.empty();
  if (hasAddress) admission.addressKey = AddressKey(origin.clientAddress);
  if (rate == RateClass::Login) {
    // The account is known only from the body; the login applies the account's own limit.
    if (!hasAddress) return std::nullopt;
    auto failure = addressLoginLimiter.Admit(admission.addressKey, caller.now, false);
    // A login counts towards the window but holds no slot while it runs. addressSlot stays false,
    // so the destructor does not release it a second time.
    if (!failure) addressLoginLimiter.Release(admission.addressKey);
    return failure;
  }
  // The address is counted before the ticket is checked, so guessing tickets costs requests too.
  if (hasAddress) {
    if (auto failure = addressLimiter.Admit(admission.addressKey, caller.now, false)) {
      return failure;
    }
    // Set before the ticket is checked, so that a bad ticket still gives the address its slot
    // back.
    admission.addressSlot = true;
  }
  if (auto failure = Authenticate(origin.ticket, caller)) return failure;
  // Limits follow the account, not the ticket: a new login does not reset them.
  if (auto failure = accountLimiter.Admit(static_cast<std::uint64_t>(caller.playerId), caller.now,
                                          rate == RateClass::StatisticUpdate)) {
    return failure;
  }
  // Reached only once the account limiter has admitted the request; after a refusal, the address
  // slot alone is left to release.
  admission.accountSlot = true;
  return std::nullopt;
}

// The client gets a general message for unexpected errors, and the details go to the log.
BackendFailure BackendService::FailureOf(const std::exception& error) {
  if (const auto* storageError = dynamic_cast<const StorageError*>(&error)) {
    return StorageFailure(*storageError);
  }
  spdlog::error("backend request failed: {}", error.what());
  return Failure(ErrorCode::ServiceUnavailable, "The backend could not answer; try again.");
}

// Runs `read` on a board, loading it first if it is not in memory. `read` is called with stateLock
// held, so it may look at players but must not take that lock again. It should return values, not
// references into the board, because the lock is gone once this returns. Both calls must give the
// same type for `auto` to work.
template <typename Read>
auto BackendService::ReadBoard(const BoardKey& key, TimePoint now, Read&& read) {
  {
    std::shared_lock lock(stateLock);
    if (const OrderStatisticIndex* board = boards.Find(key)) return read(*board);
  }
  // Loaded without stateLock, so slow storage does not hold up other readers. Another thread may
  // bring in the same board meanwhile, which is why the insert that follows is made only if the
  // key is absent.
  OrderStatisticIndex loaded = LoadStoredBoard(key);
  std::unique_lock lock(stateLock);
  return read(KeepBoard(key, std::move(loaded), now));
}

// For the memory step of a write, which must hold stateLock exclusively, since a miss changes
// `boards`. The callers here finish with the returned reference before they ask for another board.
OrderStatisticIndex& BackendService::BoardForWrite(const BoardKey& key, TimePoint now) {
  if (OrderStatisticIndex* board = boards.FindMutable(key)) return *board;
  return KeepBoard(key, LoadStoredBoard(key), now);
}

// Request threads and the watcher share the one reader storage, so each use of it takes this
// mutex.
OrderStatisticIndex BackendService::LoadStoredBoard(const BoardKey& key) {
  std::lock_guard storageLock(readerStorageMutex);
  return LoadBoard(*readerStorage, key);
}

// The pinned list is worked out anew from `now`, so the boards to keep move on at midnight without
// a timer. The caller must hold stateLock exclusively.
OrderStatisticIndex& BackendService::KeepBoard(const BoardKey& key, OrderStatisticIndex board,
                                               TimePoint now) {
  return boards.InsertIfAbsent(key, std::move(board), PinnedBoards(now),
                               static_cast<std::size_t>(options.maxResidentBoards),
                               static_cast<std::size_t>(options.maxResidentOldEntries));
}

// A version is a UTC day number, and a missing one or 0 means today. If today is 20000, then 19990
// is taken as it is, while 20001 and -1 are refused. A past day with no scores is not an error
// here.
Result<int> BackendService::ResolveVersion(const std::optional<int>& requested,
                                           TimePoint now) const {
  const int today = UtcDayNumber(now);
  if (!requested || *requested == 0) return today;
  if (*requested < 0 || *requested > today) {
    return Failure(
        ErrorCode::InvalidParams,
        fmt::format("Version {} does not exist; the current version is {}.", *requested, today));
  }
  return *requested;
}

// Reads `players` without locking, so the caller must hold stateLock; ReadBoard does. Positions
// count from `start`: a page from 10 is numbered 10, 11, 12. An entry whose player is unknown
// still gets a row, with its position and value but no name or id, so the numbering has no holes.
LeaderboardResult BackendService::MakePage(const OrderStatisticIndex& board, std::size_t start,
                                           std::size_t count, int version) const {
  LeaderboardResult result;
  result.version = version;
  std::size_t position = start;
  const std::vector<OrderStatisticIndex::Entry> page = board.Page(start, count);
  result.entries.reserve(page.size());
  for (const OrderStatisticIndex::Entry& entry : page) {
    LeaderboardEntry row;
    if (const PlayerRecord* player = players.Find(entry.playerId)) {
      row.displayName = player->displayName;
      row.playerId = player->publicId;
    }
    row.position = static_cast<int>(position++);
    row.statValue = entry.value;
    result.entries.push_back(std::move(row));
  }
  return result;
}

// Tells whether a request can be answered without loading a board. It is a hint: the board may
// come or go before the real call, which copes with a miss itself. The key is a daily one, as in
// GetLeaderboard.
bool BackendService::AnswersFromMemory(const LeaderboardRequest& request) const {
  const std::optional<Statistic> statistic = StatisticFromName(request.statisticName);
  const Result<int> version = ResolveVersion(request.version, clock->Now());
  if (!statistic || !version.Ok()) return true;  // refused without a board
  std::shared_lock lock(stateLock);
  return boards.Find({*statistic, false, version.Value()}) != nullptr;
}

bool BackendService::AnswersFromMemory(const LeaderboardAroundPlayerRequest& request) const {
  // The start position and the number of results play no part in the check, so 0 will do.
  return AnswersFromMemory(
      LeaderboardRequest{request.statisticName, 0, request.maxResults, request.version});
}

// Checks what it can at once and leaves the rest to the commit queue. The steps run after this
// function has returned, so they capture copies and never the caller or the request.
PlannedWrite<LoginResult> BackendService::LoginWithCustomId(const Caller& caller,
                                                            const LoginRequest& request) {
  if (request.titleId.empty()) return Failure(ErrorCode::InvalidParams, "A title id is required.");
  if (request.titleId != options.titleId) {
    return Failure(ErrorCode::TitleDeleted, "This backend does not serve that game.");
  }
  if (request.customId.empty() || request.customId.size() > kMaxCustomIdLength) {
    return Failure(ErrorCode::InvalidParams,
                   fmt::format("The custom id must be 1 to {} bytes.", kMaxCustomIdLength));
  }
  const TimePoint now = caller.now;
  // Custom ids are credentials (knowing one is enough to log in), so only their digest is kept.
  const Digest customIdHash = Sha256(request.customId);
  // The limit follows the custom id, known or not, and so adds up logins to one account from many
  // addresses. It comes before any storage work.
  if (auto failure = accountLoginLimiter.Admit(DigestPrefix(customIdHash), now, false)) {
    return *failure;
  }
  accountLoginLimiter.Release(DigestPrefix(customIdHash));
  // Carries the outcome from the storing step to the other two; the shared pointer keeps it alive
  // until the last of them is done.
  struct Login {
    LoginResult result;
    std::optional<PlayerRow> created;
    Session session;
    bool sweepSessions = false;
  };
  auto login = std::make_shared<Login>();
  return PlannedWrite<LoginResult>(
      [this, login, customIdHash, now, createAccount = request.createAccount,
       getAccountInfo = request.getAccountInfo](Storage& storage) -> std::optional<BackendFailure> {
        // Looked up inside the write job, not before it: of two logins with the same new custom
        // id, the second finds the row the first inserted and does not create another.
        std::optional<PlayerRow> player = storage.FindPlayerByCustomId(customIdHash);
        if (player && player->status == AccountStatus::Banned) {
          return Failure(ErrorCode::AccountBanned, "This account is banned.");
        }
        if (player && player->status == AccountStatus::Deleted) {
          return Failure(ErrorCode::AccountDeleted, "This account was deleted.");
        }
        if (!player && !createAccount) {
          return Failure(ErrorCode::AccountNotFound, "No account has this custom id.");
        }
        if (!player) {
          std::string publicId = NewPlayerId();
          while (storage.FindPlayerByPublicId(publicId)) publicId = NewPlayerId();
          const std::int64_t id = storage.InsertPlayer(publicId, customIdHash, Millis(now));
          login->created = PlayerRow{id, publicId, std::nullopt, AccountStatus::Active};
          player = login->created;
          login->result.newlyCreated = true;
        }
        std::string ticket;
        Digest digest;
        {
          // The storing step runs without stateLock and takes it just to look at the sessions. A
          // ticket is drawn again while its digest shares a prefix with a known session, so that
          // prefix stays unique among them.
          std::shared_lock lock(stateLock);
          do {
            ticket = RandomHex(32);
            digest = Sha256(ticket);
          } while (sessions.HasPrefix(digest));
        }
        // Memory and storage get the digest and the expiry; the ticket itself leaves only in the
        // answer.
        login->session = Session{digest, player->id, Millis(now) + options.ticketLifetime.count()};
        storage.InsertSession(SessionRow{login->session.ticketHash, login->session.playerId,
                                         login->session.expiresAtMillis});
        // There is no timer for old sessions: a login clears them out when at least 3,600,000 ms
        // have passed since the last sweep. The flag tells the memory step to do the same to its
        // own map.
        if (Millis(now) - lastSessionSweepMillis >= kSessionSweepMillis) {
          storage.DeleteExpiredSessions(Millis(now));
          lastSessionSweepMillis = Millis(now);
          login->sweepSessions = true;
        }
        login->result.playerId = player->publicId;
        login->result.sessionTicket = std::move(ticket);
        if (getAccountInfo) login->result.titleDisplayName = player->displayName;
        return std::nullopt;
      },
      [this, login, now] {
        // A new player is added along with the session, because Authenticate looks up the
        // session's account in `players` and would otherwise answer AccountNotFound. No lock is
        // taken here; the step relies on the queue, which was given stateLock.
        if (login->created) {
          players.Put(login->created->id, PlayerRecord{login->created->publicId, std::nullopt});
        }
        if (login->sweepSessions) sessions.RemoveExpired(Millis(now));
        sessions.Put(login->session);
      },
      [login] { return std::move(login->result); });
}

Result<ServerTimeResult> BackendService::GetServerTime(const Caller& caller,
                                                       const ServerTimeRequest&) {
  // This is the time of admission, not a second look at the clock.
  return ServerTimeResult{caller.now};
}

// Takes a list of statistics as a whole: one unknown name or impossible value refuses the update
// before anything is stored.
PlannedWrite<UpdateStatisticsResult> BackendService::UpdatePlayerStatistics(
    const Caller& caller, const UpdateStatisticsRequest& request) {
  if (request.statistics.empty() || request.statistics.size() > kMaxStatisticsPerUpdate) {
    return Failure(ErrorCode::InvalidParams,
                   fmt::format("Send 1 to {} statistics per update.", kMaxStatisticsPerUpdate));
  }
  std::vector<std::pair<Statistic, std::int32_t>> updates;
  for (const StatisticUpdate& update : request.statistics) {
    const std::optional<Statistic> statistic = StatisticFromName(update.statisticName);
    if (!statistic) {
      return Failure(ErrorCode::InvalidParams,
                     fmt::format("There is no statistic \"{}\".", update.statisticName));
    }
    if (!IsSaneStatisticValue(*statistic, update.value)) {
      return Failure(ErrorCode::InvalidParams, fmt::format("{} is not a possible value of {}.",
                                                           update.value, update.statisticName));
    }
    updates.emplace_back(*statistic, update.value);
  }
  // The version is the day the request arrived, even if its commit lands after midnight.
  const int version = UtcDayNumber(caller.now);
  std::string track;
  if (options.verifier) {
    // `track` stays empty when no verifier is set, and then no ghost is stored below.
    if (auto refused = VerifyScore(*options.verifier, request, version, track)) {
      spdlog::info("score {} on {} of player {} refused: {}", request.statistics.front().value,
                   request.statistics.front().statisticName, caller.playerId, refused->message);
      return *refused;
    }
  }
  auto stored = std::make_shared<std::vector<std::pair<Statistic, ScoreRow>>>();
  const std::int64_t playerId = caller.playerId;
  const TimePoint now = caller.now;
  return PlannedWrite<UpdateStatisticsResult>(
      [this, stored, updates = std::move(updates), track = std::move(track), playerId, version,
       now](Storage& storage) -> std::optional<BackendFailure> {
        for (const auto& [statistic, value] : updates) {
          // A number is used up even if the score turns out not to be better. Gaps do no harm, as
          // just the order counts.
          const ScoreRow row{playerId, value, nextSeq++};
          if (storage.UpsertBetterScore(static_cast<int>(statistic), version, row, Millis(now))) {
            // Only scores that storage took as better are passed on, so the memory step leaves the
            // other boards alone.
            stored->emplace_back(statistic, row);
          }
          // A verified climb may become the day's ghost.
          if (!track.empty()) {
            storage.UpsertBetterGhost(static_cast<int>(statistic), version,
                                      {playerId, value, track});
          }
        }
        return std::nullopt;
      },
      [this, stored, version, now] {
        for (const auto& [statistic, row] : *stored) {
          // Storage has already judged this the player's best of the day, so it is set without a
          // comparison.
          BoardForWrite({statistic, false, version}, now).Set(row.playerId, row.value, row.seq);
          if (!HasWeeklyBoard(statistic)) continue;
          OrderStatisticIndex& week = BoardForWrite({statistic, true, WeekStartDay(version)}, now);
          const auto best = week.Find(row.playerId);
          // A day's best need not be the week's best. After 50 on one day and 40 on the next, the
          // second day's board gets 40 and the week keeps 50. An equal value changes nothing, so
          // the earlier seq stays.
          if (!best || row.value > best->value) week.Set(row.playerId, row.value, row.seq);
        }
      },
      [] { return UpdateStatisticsResult{}; });
}

Result<LeaderboardResult> BackendService::GetLeaderboard(const Caller& caller,
                                                         const LeaderboardRequest& request) {
  const std::optional<Statistic> statistic = StatisticFromName(request.statisticName);
  if (!statistic) {
    return Failure(ErrorCode::InvalidParams,
                   fmt::format("There is no statistic \"{}\".", request.statisticName));
  }
  if (request.maxResults < 1 || request.maxResults > kMaxLeaderboardResults) {
    return Failure(ErrorCode::InvalidParams,
                   fmt::format("maxResults must be 1 to {}.", kMaxLeaderboardResults));
  }
  if (request.startPosition < 0) {
    return Failure(ErrorCode::InvalidParams, "startPosition must not be negative.");
  }
  const Result<int> version = ResolveVersion(request.version, caller.now);
  if (!version.Ok()) return version.Error();
  return ReadBoard({*statistic, false, version.Value()}, caller.now,
                   [&](const OrderStatisticIndex& board) {
                     return MakePage(board, static_cast<std::size_t>(request.startPosition),
                                     static_cast<std::size_t>(request.maxResults), version.Value());
                   });
}

Result<LeaderboardResult> BackendService::GetLeaderboardAroundPlayer(
    const Caller& caller, const LeaderboardAroundPlayerRequest& request) {
  const std::optional<Statistic> statistic = StatisticFromName(request.statisticName);
  if (!statistic) {
    return Failure(ErrorCode::InvalidParams,
                   fmt::format("There is no statistic \"{}\".", request.statisticName));
  }
  if (request.maxResults < 1 || request.maxResults > kMaxLeaderboardResults) {
    return Failure(ErrorCode::InvalidParams,
                   fmt::format("maxResults must be 1 to {}.", kMaxLeaderboardResults));
  }
  const Result<int> version = ResolveVersion(request.version, caller.now);
  if (!version.Ok()) return version.Error();
  return ReadBoard({*statistic, false, version.Value()}, caller.now,
                   [&](const OrderStatisticIndex& board) {
                     const auto count = static_cast<std::int64_t>(request.maxResults);
                     std::int64_t start = 0;
                     // A player without a value on this version gets the top of the board.
                     if (const auto position = board.PositionOf(caller.playerId)) {
                       // Puts the player in the middle, then keeps the window on the board. With 5
                       // rows of 100, position 10 starts at 8 and position 99 at 95, moved back
                       // from 97. On a board of 3 the second line gives -2 and the third makes it
                       // 0. The sums are signed because they can go below zero.
                       start = static_cast<std::int64_t>(*position) - (count - 1) / 2;
                       start = std::min(start, static_cast<std::int64_t>(board.Size()) - count);
                       start = std::max<std::int64_t>(start, 0);
                     }
                     return MakePage(board, static_cast<std::size_t>(start),
                                     static_cast<std::size_t>(count), version.Value());
                   });
}

// The name is normalised at once, but whether it is free is decided inside the write job, so two
// players asking for look-alike names cannot both pass the check.
PlannedWrite<UpdateDisplayNameResult> BackendService::UpdateUserTitleDisplayName(
    const Caller& caller, const UpdateDisplayNameRequest& request) {
  Result<NormalisedDisplayName> normalised = NormaliseDisplayName(request.displayName);
  if (!normalised.Ok()) return normalised.Error();
  auto name = std::make_shared<const NormalisedDisplayName>(std::move(normalised.Value()));
  const std::int64_t playerId = caller.playerId;
  return PlannedWrite<UpdateDisplayNameResult>(
      [name, playerId](Storage& storage) -> std::optional<BackendFailure> {
        const auto owner = storage.FindPlayerByNameKey(name->key);
        // A player may own the key already and still change the name's spelling, so only another
        // owner is a refusal.
        if (owner && *owner != playerId) {
          return Failure(
              ErrorCode::DisplayNameNotAvailable,
              fmt::format("The name \"{}\" is already taken; choose another.", name->name));
        }
        storage.SetDisplayName(playerId, name->name, name->key);
        return std::nullopt;
      },
      [this, name, playerId] {
        if (PlayerRecord* player = players.FindMutable(playerId)) {
          player->displayName = name->name;
        }
      },
      [name] { return UpdateDisplayNameResult{name->name}; });
}

// Position and score come from one read and belong together; the total is a second read, possibly
// of another board, and may be slightly newer. A player without a value gets position 0 and score
// 0. The total is sent as text, the other two as numbers.
nlohmann::json BackendService::Summary(const BoardKey& key, std::int64_t playerId, TimePoint now,
                                       std::optional<BoardKey> countBoard) {
  const auto [position, score] = ReadBoard(key, now, [&](const OrderStatisticIndex& board) {
    return std::pair<std::size_t, std::int32_t>(
        board.PositionOf(playerId).value_or(0),
        board.Find(playerId).value_or(OrderStatisticIndex::Entry{}).value);
  });
  const std::size_t total = ReadBoard(countBoard.value_or(key), now,
                                      [](const OrderStatisticIndex& b) { return b.Size(); });
  return {{"TotalPlayerCount", std::to_string(total)},
          {"PlayerPosition", position},
          {"PlayerScore", score}};
}

Result<ExecuteFunctionResult> BackendService::QuickLeaderboardDetails(
    const Caller& caller, const nlohmann::json& parameters) {
  // Gives null both for a missing field and for parameters that are not an object, so each wrong
  // shape ends in the one InvalidRequest below, before get() could throw on a wrong type.
  const auto field = [&](const char* key) -> const nlohmann::json* {
    if (!parameters.is_object()) return nullptr;
    auto it = parameters.find(key);
    return it == parameters.end() ? nullptr : &*it;
  };
  const nlohmann::json* key = field("RequestedTitleDataKey");
  const nlohmann::json* name = field("RequestedStatisticName");
  const nlohmann::json* offset = field("VersionOffset");
  if (!key || !key->is_string() || !name || !name->is_string() || !offset ||
      !offset->is_number_integer()) {
    return Failure(ErrorCode::InvalidRequest,
                   "GetQuickLBDetails needs \"RequestedTitleDataKey\" and "
                   "\"RequestedStatisticName\" (strings) and \"VersionOffset\" (an integer).");
  }
  struct CountKey {
    const char* name;
    Statistic statistic;
    int daysBack;
  };
  // Maps the requested key to the board whose size is reported. It is independent of the requested
  // statistic: with today 20000, kInfinitePlayerCountYesterday and offset 0, the total comes from
  // InfiniteClimb on 19999, while the position comes from the named statistic on 20000.
  static constexpr CountKey kCountKeys[] = {
      {kTimedPlayerCountToday, Statistic::TimedClimbFixed, 0},
      {kTimedPlayerCountYesterday, Statistic::TimedClimbFixed, 1},
      {kInfinitePlayerCountToday, Statistic::InfiniteClimb, 0},
      {kInfinitePlayerCountYesterday, Statistic::InfiniteClimb, 1},
  };
  const auto count = std::find_if(std::begin(kCountKeys), std::end(kCountKeys),
                                  [&](const CountKey& k) { return *key == k.name; });
  if (count == std::end(kCountKeys)) {
    return Failure(ErrorCode::InvalidParams,
                   fmt::format("There is no title data key {}.", key->dump()));
  }
  const std::optional<Statistic> statistic = StatisticFromName(name->get<std::string>());
  if (!statistic) {
    return Failure(ErrorCode::InvalidParams,
                   fmt::format("There is no statistic {}.", name->dump()));
  }
  // Compared as JSON before the conversion to int, so a number too large for an int is refused
  // instead of being cut down.
  if (!offset->is_number_integer() || (*offset != 0 && *offset != 1)) {
    return Failure(ErrorCode::InvalidParams, "VersionOffset must be 0 or 1.");
  }
  const int today = UtcDayNumber(caller.now);
  const int versionOffset = offset->get<int>();
  return ExecuteFunctionResult{Summary({*statistic, false, today - versionOffset}, caller.playerId,
                                       caller.now,
                                       BoardKey{count->statistic, false, today - count->daysBack})};
}

// Four of the functions differ just in the board they summarise and ignore the parameters; an
// unset key after the chain means the name is unknown.
Result<ExecuteFunctionResult> BackendService::ExecuteFunction(
    const Caller& caller, const ExecuteFunctionRequest& request) {
  if (request.generateEvent) {
    // The function name is the client's own text, so it goes through LogSafe before it reaches the
    // log.
    spdlog::info("event: server function {} run for player #{}", LogSafe(request.functionName),
                 caller.playerId);
  }
  const std::string& name = request.functionName;
  if (name == kGetQuickLBDetails) return QuickLeaderboardDetails(caller, request.parameters);
  const int today = UtcDayNumber(caller.now);
  const int thisWeek = WeekStartDay(today);
  std::optional<BoardKey> key;
  if (name == kGetCurrentPlayerDailyLeaderboardDetails) {
    key = BoardKey{Statistic::TimedClimbFixed, false, today};
  } else if (name == kGetYesterdayPlayerDailyLeaderboardDetails) {
    key = BoardKey{Statistic::TimedClimbFixed, false, today - 1};
  } else if (name == kGetCurrentPlayerWeeklyLeaderboardDetails) {
    key = BoardKey{Statistic::TimedClimbFixed, true, thisWeek};
  } else if (name == kGetLastWeekPlayerWeeklyLeaderboardDetails) {
    key = BoardKey{Statistic::TimedClimbFixed, true, thisWeek - 7};
  }
  if (!key) {
    return Failure(ErrorCode::InvalidRequest,
                   fmt::format("There is no server function \"{}\".", name));
  }
  return ExecuteFunctionResult{Summary(*key, caller.playerId, caller.now)};
}

// Takes the public id; storage gives back the internal one, which the memory step needs. Run
// returns once the job is finished, so these steps may capture locals by reference, unlike those
// of a PlannedWrite.
Result<Done> BackendService::SetAccountStatus(const std::string& playerId, AccountStatus status) {
  std::int64_t id = 0;
  try {
    const auto failure = commits->Run(
        [&](Storage& storage) -> std::optional<BackendFailure> {
          const auto found = storage.SetAccountStatus(playerId, status);
          if (!found) {
            return Failure(ErrorCode::AccountNotFound,
                           fmt::format("No player has id {}.", playerId));
          }
          id = *found;
          return std::nullopt;
        },
        [&] { ApplyStatusChange(id, status); });
    if (failure) return *failure;
  } catch (const StorageError& error) {
    return StorageFailure(error);
  }
  return Done{};
}

Result<Done> BackendService::SetRequestsDisabled(bool disabled) {
  // The setting is stored first and the flag in memory follows, so a restart or the watcher's next
  // read finds the same value.
  const auto failure = commits->Run(
      [&](Storage& storage) -> std::optional<BackendFailure> {
        storage.SetSetting(kRequestsDisabledSetting, disabled ? 1 : 0);
        return std::nullopt;
      },
      [&] { requestsDisabled = disabled; });
  if (failure) return *failure;
  return Done{};
}

// Shared by SetAccountStatus and the watcher, so one change may arrive twice; applying it again
// leaves the same state. A player not in memory is skipped. It must run as the memory step of a
// write, since it changes players and boards.
void BackendService::ApplyStatusChange(std::int64_t playerId, AccountStatus status) {
  PlayerRecord* player = players.FindMutable(playerId);
  if (!player) return;
  player->status = status;
  if (status == AccountStatus::Deleted) {
    player->displayName.reset();
    // Sessions stay (until they expire) so the account's old tickets get AccountDeleted.
    boards.ErasePlayerEverywhere(playerId);
  }
}

// Polls for changes made to the database from outside and brings the memory in line. Starting from
// -1 makes the first round count as a change.
void BackendService::WatchOperatorChanges() {
  std::int64_t seenVersion = -1;
  std::unique_lock lock(watcherMutex);
  while (!stopped) {
    watcherWake.wait_for(lock, options.operatorPollInterval, [&] { return stopped.load(); });
    if (stopped) break;
    try {
      {
        // The mutex is let go before the write job below. A memory step ahead of it in the queue
        // may need the same mutex to load a board, and the two would then wait for each other.
        std::lock_guard storageLock(readerStorageMutex);
        const std::int64_t version = readerStorage->DataVersion();
        if (version == seenVersion) continue;
        seenVersion = version;
      }
      // What a quiet spell left in the WAL is copied back too.
      checkpointer->Request();
      // Read and applied as a write job, so this cannot overtake a change made in-process: what
      // was committed before is in the read, what comes after is applied after.
      bool disabled = false;
      std::vector<std::tuple<std::int64_t, AccountStatus, std::int64_t>> changes;
      commits->Run(
          [&](Storage& storage) -> std::optional<BackendFailure> {
            disabled = storage.GetSetting(kRequestsDisabledSetting, 0) != 0;
            // Asks just for changes after the last one applied. From 40, changes 41 and 43 move
            // lastStatusSeq to 43, and the next round starts behind that.
            storage.ForEachStatusChange(
                lastStatusSeq, [&](std::int64_t id, AccountStatus status, std::int64_t seq) {
                  changes.emplace_back(id, status, seq);
                });
            return std::nullopt;
          },
          [&] {
            requestsDisabled = disabled;
            for (const auto& [id, status, seq] : changes) {
              ApplyStatusChange(id, status);
              lastStatusSeq = std::max(lastStatusSeq, seq);
            }
          });
    } catch (const StorageError& error) {
      // A storage error ends this round, not the thread; polling goes on after the next wait.
      spdlog::warn("backend could not read operator changes: {}", error.what());
    }
  }
}

// Finds the best stored climb of a statistic and day. With no ghost, the answer is not a failure
// but a result that carries the version alone.
Result<GhostResult> BackendService::GetGhost(const Caller& caller, const GhostRequest& request) {
  const std::optional<Statistic> statistic = StatisticFromName(request.statisticName);
  if (!statistic) {
    return Failure(ErrorCode::InvalidParams,
                   fmt::format("There is no statistic \"{}\".", request.statisticName));
  }
  const Result<int> version = ResolveVersion(request.version, caller.now);
  if (!version.Ok()) return version.Error();
  std::optional<GhostRow> ghost;
  {
    // Held for the lookup alone and released before stateLock is taken. Memory steps take the two
    // in the opposite order, so holding both here could deadlock.
    std::lock_guard lock(readerStorageMutex);
    ghost = readerStorage->FindGhost(static_cast<int>(*statistic), version.Value());
  }
  GhostResult result;
  result.version = version.Value();
  if (!ghost) return result;
  std::shared_lock lock(stateLock);
  const PlayerRecord* player = players.Find(ghost->playerId);
  // A deleted player's climb goes with the player.
  if (player == nullptr || player->publicId.empty()) return result;
  result.found = true;
  // Id and name come from memory, not from the ghost's row, so a renamed player appears under the
  // current name.
  result.playerId = player->publicId;
  result.displayName = player->displayName;
  result.value = ghost->value;
  result.track = std::move(ghost->track);
  return result;
}

}  // namespace handhold::backend
