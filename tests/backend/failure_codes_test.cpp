// The conditions behind each failure code the client sorts: switched-off requests, rate limits,
// concurrency and overload, a database held by another writer, bad function calls, and operator
// changes made by another process.
#include <sqlite3.h>

#include <atomic>
#include <future>

#include "backend/storage/storage.h"
#include "backend_test_fixture.h"

namespace handhold::backend::test {
namespace {

// Brings about failures that depend on timing. WriteLockHolder blocks the database's writers,
// StartHeldWrite parks a request behind that lock on another thread, and EventuallyFailsWith polls
// until the service reports the resulting state. Tests take their tickets before the lock, since a
// login that creates an account has to write.
class FailureCodesTest : public BackendTest {
 protected:
  // Another connection takes the write lock, as an operator command or second server would.
  struct WriteLockHolder {
    explicit WriteLockHolder(const std::string& path) {
      EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
      // The service's own connections hold the lock now and then; wait for them like they would.
      sqlite3_busy_timeout(db, 5000);
      // IMMEDIATE takes the write lock at once; a plain BEGIN would take none until its first
      // statement, and the service's writes would go through.
      EXPECT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // Nothing was written, so the rollback only releases the lock and lets waiting writers go on.
    ~WriteLockHolder() {
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(db);
    }
    sqlite3* db = nullptr;
  };

  // Gives the bare ticket instead of a client, so that a test can send from several transports and
  // threads as one account. A failed login is recorded and yields an empty ticket.
  std::string SessionTicket(const std::string& customId) {
    const auto login =
        MakeTransport()->Send("", LoginRequest{kHandholdTitleId, customId, true, true});
    EXPECT_TRUE(login.Ok());
    return login.Ok() ? login.Value().sessionTicket : "";
  }

  // Starts a statistic update that waits on the held database lock. A start that is refused at
  // once (it met one of the probing requests in flight) is tried again.
  std::future<Result<UpdateStatisticsResult>> StartHeldWrite(const std::string& ticket) {
    for (int attempt = 0;; ++attempt) {
      // The ticket is captured by value because the thread goes on after this function returns. A
      // future from std::async waits for its thread when destroyed, so an attempt that ended early
      // is finished before the next begins.
      auto write = std::async(std::launch::async, [this, ticket] {
        return MakeTransport()->Send(ticket, UpdateStatisticsRequest{{{kInfiniteClimb, 10}}});
      });
      // No answer within 100 ms is taken to mean the write is waiting on the lock. An earlier
      // answer leads to another try, up to attempt 20, whose future is returned whatever it holds.
      if (write.wait_for(std::chrono::milliseconds(100)) == std::future_status::timeout ||
          attempt == 20) {
        return write;
      }
    }
  }

  // Repeats `request` until it fails with `code` (at most 3 s); for conditions another thread sets.
  template <typename Request>
  bool EventuallyFailsWith(ErrorCode code, Request request) {
    // Measured in real time and not by the fixture's clock, which moves only when a test moves it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline) {
      const auto result = request();
      // Successes and other failures are passed over, since the condition may not have set in yet.
      if (!result.Ok() && result.Error().code == static_cast<int>(code)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
};

TEST_P(FailureCodesTest, DisabledRequestsAreRefusedUntilEnabledAgain) {
  auto player = LoggedIn("device-1");
  // Set on the service directly, whichever transport the player uses.
  ASSERT_TRUE(service->SetRequestsDisabled(true).Ok());
  // A ticket issued before the switch is refused as well as a new login.
  EXPECT_EQ(player->Time().Error().code, static_cast<int>(ErrorCode::RequestsDisabledForTitle));
  EXPECT_EQ(NewPlayer()->Login("device-2").Error().code,
            static_cast<int>(ErrorCode::RequestsDisabledForTitle));
  ASSERT_TRUE(service->SetRequestsDisabled(false).Ok());
  // The old ticket works again, so switching requests off does not end sessions.
  EXPECT_TRUE(player->Time().Ok());
}

TEST_P(FailureCodesTest, PerAccountRateLimitsFollowTheClockNotTheTicket) {
  ServiceOptions limited = TestOptions();
  // The three budgets are separate. The login is not charged to the four requests, but the refused
  // third submit is: three submits and one time call make four, so the next time call is the fifth
  // and fails.
  limited.maxRequestsPerWindow = 4;
  limited.maxStatisticUpdatesPerWindow = 2;
  limited.maxLoginsPerAccountPerWindow = 3;
  Restart(limited);
  auto player = LoggedIn("device-1");
  ASSERT_TRUE(player->Submit(kInfiniteClimb, 1).Ok());
  ASSERT_TRUE(player->Submit(kInfiniteClimb, 2).Ok());
  const auto third = player->Submit(kInfiniteClimb, 3);
  ASSERT_FALSE(third.Ok());
  EXPECT_EQ(third.Error().code, static_cast<int>(ErrorCode::DataUpdateRateExceeded));
  ASSERT_TRUE(player->Time().Ok());
  const auto fifth = player->Time();
  ASSERT_FALSE(fifth.Ok());
  EXPECT_EQ(fifth.Error().code, static_cast<int>(ErrorCode::ClientRequestRateExceeded));
  EXPECT_TRUE(LoggedIn("device-2")->Time().Ok()) << "limits are per account";

  // A fresh ticket of the same account starts no fresh budget.
  ASSERT_TRUE(player->Login("device-1").Ok());
  // The request budget belongs to the account and is still spent under the new ticket.
  EXPECT_EQ(player->Time().Error().code, static_cast<int>(ErrorCode::ClientRequestRateExceeded));
  ASSERT_TRUE(player->Login("device-1").Ok());
  // The fourth login of this account: one through LoggedIn, two that succeeded above, and this one
  // past the limit of 3.
  EXPECT_EQ(player->Login("device-1").Error().code,
            static_cast<int>(ErrorCode::ClientRequestRateExceeded))
      << "logins of one account are limited too";

  // Moving the clock by one whole window renews all three budgets, as the next lines show.
  clock->Advance(limited.rateWindow);
  ASSERT_TRUE(player->Login("device-1").Ok()) << "a new window";
  EXPECT_TRUE(player->Time().Ok());
  EXPECT_TRUE(player->Submit(kInfiniteClimb, 3).Ok());
}

TEST_P(FailureCodesTest, OneClientAddressIsLimitedHoweverManyAccountsItUses) {
  ServiceOptions limited = TestOptions();
  limited.maxLoginsPerAddressPerWindow = 3;
  limited.maxRequestsPerAddressPerWindow = 5;
  Restart(limited);
  // Requests go straight to the service here, so that the test can choose the client address
  // itself.
  const RequestOrigin script{"", "198.51.100.7"};
  std::vector<std::string> tickets;
  for (int i = 0; i < 3; ++i) {
    const auto login = service->Handle(
        script, LoginRequest{kHandholdTitleId, "script-" + std::to_string(i), true, true});
    ASSERT_TRUE(login.Ok()) << login.Error().message;
    tickets.push_back(login.Value().sessionTicket);
  }
  // The custom id is new, so no account limit can be the cause; only the address has used up its
  // three logins.
  const auto fourth =
      service->Handle(script, LoginRequest{kHandholdTitleId, "script-3", true, true});
  EXPECT_EQ(fourth.Error().code, static_cast<int>(ErrorCode::ClientRequestRateExceeded))
      << "new accounts from one address are limited";
  EXPECT_TRUE(
      service->Handle({"", "203.0.113.9"}, LoginRequest{kHandholdTitleId, "elsewhere"}).Ok())
      << "another address logs in";

  int answered = 0;
  for (int i = 0; i < 9; ++i) {
    // The tickets take turns, three calls each, so no single account makes more than three. Five
    // of the nine are answered, which also shows that the earlier logins are not charged to this
    // budget.
    answered += service->Handle({tickets[i % 3], script.clientAddress}, ServerTimeRequest{}).Ok();
  }
  EXPECT_EQ(answered, 5) << "the address's budget is shared by its accounts";
  // An empty address is not counted against any address budget, so a ticket that was just being
  // limited is answered.
  EXPECT_TRUE(service->Handle({tickets[0], ""}, ServerTimeRequest{}).Ok())
      << "in-process callers have no address";
}

TEST_P(FailureCodesTest, AWriteWaitingForTheDatabaseCountsAsInFlight) {
  ServiceOptions oneAtATime = TestOptions();
  // With one request allowed per account, a single held write is enough to reach the limit.
  oneAtATime.maxConcurrentRequestsPerAccount = 1;
  Restart(oneAtATime);
  auto second = MakeTransport();
  const std::string ticket = SessionTicket("device-1");
  // Kept in an optional so that the test can release the lock midway with reset, before the end of
  // the scope.
  std::optional<WriteLockHolder> lock(std::in_place, options.databasePath);
  auto blocked = StartHeldWrite(ticket);
  // Even a read, which needs no database lock, is refused while the same account's write is
  // waiting.
  EXPECT_TRUE(EventuallyFailsWith(ErrorCode::ConcurrentRequestLimitExceeded,
                                  [&] { return second->Send(ticket, ServerTimeRequest{}); }));
  lock.reset();
  EXPECT_TRUE(blocked.get().Ok()) << "the held write goes through once the lock is gone";
  // The finished write has given its place back, so the account may send again.
  EXPECT_TRUE(second->Send(ticket, ServerTimeRequest{}).Ok());
}

// A score's day is the day its request arrived, however late its commit lands.
TEST_P(FailureCodesTest, AScoreHeldPastMidnightLandsOnTheDayItArrived) {
  clock->Set(At("2026-03-04T23:59:59Z"));
  // The version is the day number, taken before midnight to name the board the score belongs to.
  const int arrivalDay = service->CurrentVersion();
  const std::string ticket = SessionTicket("device-1");
  std::optional<WriteLockHolder> lock(std::in_place, options.databasePath);
  auto held = StartHeldWrite(ticket);
  // StartHeldWrite has given the request at least 100 ms to arrive before the clock passes
  // midnight. The commit can land only after the reset below, on the next day.
  clock->Set(At("2026-03-05T00:00:01Z"));
  lock.reset();
  ASSERT_TRUE(held.get().Ok());
  ASSERT_EQ(service->CurrentVersion(), arrivalDay + 1);
  auto reader = LoggedIn("device-2");
  // The score is looked for under the day it arrived; the call without a day further down reads
  // the current board, which must be empty.
  const auto arrived = reader->Page(kInfiniteClimb, 0, 10, arrivalDay);
  ASSERT_TRUE(arrived.Ok());
  ASSERT_EQ(arrived.Value().entries.size(), 1u);
  EXPECT_EQ(arrived.Value().entries[0].statValue, 10);
  const auto today = reader->Page(kInfiniteClimb, 0, 10);
  ASSERT_TRUE(today.Ok());
  EXPECT_TRUE(today.Value().entries.empty());
  // And so after a restart, when the boards are read back from storage.
  reader.reset();
  Restart(options);
  const auto stored = LoggedIn("device-2")->Page(kInfiniteClimb, 0, 10, arrivalDay);
  ASSERT_TRUE(stored.Ok());
  EXPECT_EQ(stored.Value().entries.size(), 1u);
}

TEST_P(FailureCodesTest, TooManyRequestsAtOnceAreOverloaded) {
  ServiceOptions single = TestOptions();
  // This limit is shared by all accounts. The probes use a second account's ticket, so that a
  // per-account limit cannot be what refuses them.
  single.maxInFlight = 1;
  Restart(single);
  const std::string ticket = SessionTicket("device-1");
  const std::string otherTicket = SessionTicket("device-2");
  std::optional<WriteLockHolder> lock(std::in_place, options.databasePath);
  auto blocked = StartHeldWrite(ticket);
  auto other = MakeTransport();
  // Reads answer at once, so they can watch for the moment the write is held.
  EXPECT_TRUE(EventuallyFailsWith(ErrorCode::Overloaded,
                                  [&] { return other->Send(otherTicket, ServerTimeRequest{}); }));
  lock.reset();
  EXPECT_TRUE(blocked.get().Ok());
}

TEST_P(FailureCodesTest, ADatabaseHeldTooLongByAnotherWriterIsAConcurrentEdit) {
  ServiceOptions impatient = TestOptions();
  // The service gives up on the lock after 50 ms, while the test keeps it for the whole block, so
  // each write inside must time out.
  impatient.busyTimeoutMillis = 50;
  Restart(impatient);
  auto player = LoggedIn("device-1");
  {
    WriteLockHolder lock(options.databasePath);
    EXPECT_EQ(player->Submit(kInfiniteClimb, 10).Error().code,
              static_cast<int>(ErrorCode::ConcurrentEditError));
    EXPECT_EQ(player->SetName("Held Up").Error().code,
              static_cast<int>(ErrorCode::ConcurrentEditError));
    EXPECT_TRUE(player->Time().Ok()) << "reads go on from memory";
  }
  // The same score goes through once the lock is gone, so the failed attempt has not used it up.
  EXPECT_TRUE(player->Submit(kInfiniteClimb, 10).Ok());
}

TEST_P(FailureCodesTest, BadServerFunctionCalls) {
  auto player = LoggedIn("device-1");
  struct Case {
    const char* what;
    std::string function;
    nlohmann::json parameters;
    ErrorCode code;
  };
  // A valid set of parameters. It is sent unchanged at the end, to show that the refusals come
  // from the altered value and not from the rest.
  const nlohmann::json good = {{"RequestedTitleDataKey", kTimedPlayerCountToday},
                               {"RequestedStatisticName", kTimedClimbFixed},
                               {"VersionOffset", 0}};
  // Copies the valid set and replaces one value, so each case has a single thing wrong.
  auto with = [&](const char* key, nlohmann::json value) {
    nlohmann::json changed = good;
    changed[key] = std::move(value);
    return changed;
  };
  // Two kinds of failure are told apart. A missing or wrongly typed parameter, such as the offset
  // "0" as text, is an invalid request; a value of the right type but out of range or unknown,
  // such as the offset 2, is invalid parameters.
  const Case cases[] = {
      {"unknown function", "NoSuchFunction", nullptr, ErrorCode::InvalidRequest},
      {"no parameters", kGetQuickLBDetails, nullptr, ErrorCode::InvalidRequest},
      {"offset as text", kGetQuickLBDetails, with("VersionOffset", "0"), ErrorCode::InvalidRequest},
      {"offset 2", kGetQuickLBDetails, with("VersionOffset", 2), ErrorCode::InvalidParams},
      {"unknown key", kGetQuickLBDetails, with("RequestedTitleDataKey", ""),
       ErrorCode::InvalidParams},
      {"unknown statistic", kGetQuickLBDetails, with("RequestedStatisticName", ""),
       ErrorCode::InvalidParams},
  };
  for (const Case& c : cases) {
    const auto result = player->Function(c.function, c.parameters);
    ASSERT_FALSE(result.Ok()) << c.what;
    EXPECT_EQ(result.Error().code, static_cast<int>(c.code)) << c.what;
  }
  EXPECT_TRUE(player->Function(kGetQuickLBDetails, good).Ok());
}

TEST_P(FailureCodesTest, OperatorChangesFromAnotherProcessArePickedUp) {
  auto player = LoggedIn("device-1");
  {
    // A second Storage on the same file plays the other process: the running service is not told
    // of the change and has to notice it in the database.
    Storage other(options.databasePath, 1000);
    other.Begin();
    ASSERT_TRUE(other.SetAccountStatus(player->playerId, AccountStatus::Banned).has_value());
    other.Commit();
  }
  // Polled, because the service may go on answering for a moment after the commit.
  EXPECT_TRUE(EventuallyFailsWith(ErrorCode::AccountBanned, [&] { return player->Time(); }));
  {
    Storage other(options.databasePath, 1000);
    other.Begin();
    // Both changes are committed together. The ban must be lifted as well, so that the player's
    // failure is seen to move from the account's state to the title's.
    other.SetAccountStatus(player->playerId, AccountStatus::Active);
    other.SetSetting(kRequestsDisabledSetting, 1);
    other.Commit();
  }
  EXPECT_TRUE(
      EventuallyFailsWith(ErrorCode::RequestsDisabledForTitle, [&] { return player->Time(); }));
}

TEST_P(FailureCodesTest, AStoppingServiceIsUnavailable) {
  auto player = LoggedIn("device-1");
  // Shutdown leaves the service object in place, so later calls get a failure code of their own.
  // Reads, writes and logins must all give the same one.
  service->Shutdown();
  EXPECT_EQ(player->Time().Error().code, static_cast<int>(ErrorCode::ServiceUnavailable));
  EXPECT_EQ(player->Submit(kInfiniteClimb, 5).Error().code,
            static_cast<int>(ErrorCode::ServiceUnavailable));
  EXPECT_EQ(NewPlayer()->Login("device-2").Error().code,
            static_cast<int>(ErrorCode::ServiceUnavailable));
}

// Run over both transports, so a failure must reach the client with the same code whether it came
// from an in-process call or over HTTP.
INSTANTIATE_TEST_SUITE_P(Transports, FailureCodesTest,
                         ::testing::Values(TransportKind::Embedded, TransportKind::Http),
                         TransportName);

}  // namespace
}  // namespace handhold::backend::test
