// Accounts by custom id, session tickets, and what bans and deletions do to both.
#include "backend_test_fixture.h"

namespace handhold::backend::test {
namespace {

// Sends logins and other requests through the transport under test and compares the error codes
// that come back. All players of a test share one service, database and manual clock, so two
// TestPlayers with the same custom id are two sessions of one account. Status changes are made
// directly on the service, and their effects are then observed through clients.
class AccountsTest : public BackendTest {};

TEST_P(AccountsTest, FirstLoginCreatesTheAccountAndLaterLoginsFindIt) {
  auto device = NewPlayer();
  const auto first = device->Login("device-1");
  ASSERT_TRUE(first.Ok());
  EXPECT_TRUE(first.Value().newlyCreated);
  EXPECT_FALSE(first.Value().titleDisplayName.has_value()) << "a new account has no name yet";
  EXPECT_GE(first.Value().sessionTicket.size(), 32u) << "at least 128 bits as hex";
  // The name is set only after the first login, so the next login can show that it was stored with
  // the account and not with the session.
  ASSERT_TRUE(device->SetName("Summit Sam").Ok());

  auto sameDevice = NewPlayer();
  const auto again = sameDevice->Login("device-1");
  ASSERT_TRUE(again.Ok());
  EXPECT_FALSE(again.Value().newlyCreated);
  EXPECT_EQ(again.Value().playerId, first.Value().playerId);
  EXPECT_EQ(again.Value().titleDisplayName, "Summit Sam");
  EXPECT_NE(again.Value().sessionTicket, first.Value().sessionTicket);
  EXPECT_TRUE(device->Time().Ok()) << "an earlier session stays valid";

  auto other = NewPlayer();
  const auto otherLogin = other->Login("device-2");
  ASSERT_TRUE(otherLogin.Ok());
  EXPECT_NE(otherLogin.Value().playerId, first.Value().playerId);
}

TEST_P(AccountsTest, LoginRefusals) {
  struct Case {
    const char* what;
    LoginRequest request;
    ErrorCode code;
  };
  // Each request has one thing wrong and is otherwise acceptable, so the code points at a single
  // rule. Only the last case turns account creation off, since an unknown id would otherwise
  // create an account.
  const Case cases[] = {
      {"another title", {"ZZZZZ", "device-1", true, true}, ErrorCode::TitleDeleted},
      {"no title", {"", "device-1", true, true}, ErrorCode::InvalidParams},
      {"empty custom id", {kHandholdTitleId, "", true, true}, ErrorCode::InvalidParams},
      {"huge custom id",
       {kHandholdTitleId, std::string(101, 'x'), true, true},
       ErrorCode::InvalidParams},
      {"unknown id without create",
       {kHandholdTitleId, "never-seen", false, true},
       ErrorCode::AccountNotFound},
  };
  for (const Case& c : cases) {
    // A raw transport is used because TestPlayer::Login fills in the valid title id by itself. The
    // ticket is empty, as a login is what provides one.
    auto transport = MakeTransport();
    const auto result = transport->Send("", c.request);
    ASSERT_FALSE(result.Ok()) << c.what;
    EXPECT_EQ(result.Error().code, static_cast<int>(c.code)) << c.what;
  }
}

TEST_P(AccountsTest, RequestsWithoutAValidTicketAreAnsweredWithTheLogOutCode) {
  auto player = LoggedIn("device-1");
  auto transport = MakeTransport();
  const int badTicket = static_cast<int>(kBadTicketCode);

  EXPECT_EQ(transport->Send("", ServerTimeRequest{}).Error().code, badTicket) << "missing";
  // The letter a is a hex digit, so this has the shape of a ticket, but no login issued it.
  EXPECT_EQ(transport->Send(std::string(64, 'a'), ServerTimeRequest{}).Error().code, badTicket)
      << "unknown";
  auto neverLoggedIn = NewPlayer();
  EXPECT_EQ(neverLoggedIn->Submit(kInfiniteClimb, 10).Error().code, badTicket);

  // Tests both sides of the limit. One millisecond before the full lifetime the ticket works; at
  // exactly the lifetime it has expired. The successful request in between does not extend it.
  clock->Advance(options.ticketLifetime - std::chrono::milliseconds(1));
  EXPECT_TRUE(player->Time().Ok()) << "still inside its lifetime";
  clock->Advance(std::chrono::milliseconds(1));
  const auto expired = player->Time();
  ASSERT_FALSE(expired.Ok());
  EXPECT_EQ(expired.Error().code, badTicket) << "expired";
  ASSERT_TRUE(player->Login("device-1").Ok());
  EXPECT_TRUE(player->Time().Ok()) << "a new login gives a fresh ticket";
}

TEST_P(AccountsTest, BannedAndDeletedAccountsAreRefusedEverywhere) {
  auto banned = LoggedIn("cheater", "Cheater");
  auto deleted = LoggedIn("leaver", "Leaver");
  // Both accounts get a score before their status changes, so the board can later show whose row
  // remains.
  ASSERT_TRUE(banned->Submit(kInfiniteClimb, 500).Ok());
  ASSERT_TRUE(deleted->Submit(kInfiniteClimb, 400).Ok());

  ASSERT_TRUE(service->SetAccountStatus(banned->playerId, AccountStatus::Banned).Ok());
  ASSERT_TRUE(service->SetAccountStatus(deleted->playerId, AccountStatus::Deleted).Ok());
  EXPECT_EQ(service->SetAccountStatus("NOSUCHPLAYER", AccountStatus::Banned).Error().code,
            static_cast<int>(ErrorCode::AccountNotFound));

  // This client still uses the ticket from before the ban, so the status is checked on ordinary
  // requests and not only at login.
  EXPECT_EQ(banned->Time().Error().code, static_cast<int>(ErrorCode::AccountBanned));
  EXPECT_EQ(NewPlayer()->Login("cheater").Error().code, static_cast<int>(ErrorCode::AccountBanned));
  EXPECT_EQ(NewPlayer()->Login("leaver").Error().code, static_cast<int>(ErrorCode::AccountDeleted));
  // A deleted account's old tickets say so; its name and scores are released.
  EXPECT_EQ(deleted->Time().Error().code, static_cast<int>(ErrorCode::AccountDeleted));
  // The viewer submits no score and adds no row. Of the scores 500 and 400 only the banned
  // player's 500 is left: a ban keeps the row, a deletion removes it.
  auto viewer = LoggedIn("viewer");
  const auto page = viewer->Page(kInfiniteClimb, 0, 10);
  ASSERT_TRUE(page.Ok());
  ASSERT_EQ(page.Value().entries.size(), 1u);
  EXPECT_EQ(page.Value().entries[0].playerId, banned->playerId);
  EXPECT_TRUE(viewer->SetName("leaver").Ok()) << "the deleted account's name is free again";

  // Lifting the ban makes the old ticket work again without a new login.
  ASSERT_TRUE(service->SetAccountStatus(banned->playerId, AccountStatus::Active).Ok());
  EXPECT_TRUE(banned->Time().Ok()) << "unbanned";
}

INSTANTIATE_TEST_SUITE_P(Transports, AccountsTest,
                         ::testing::Values(TransportKind::Embedded, TransportKind::Http),
                         TransportName);

}  // namespace
}  // namespace handhold::backend::test
