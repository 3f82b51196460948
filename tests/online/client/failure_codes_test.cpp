// Every failure code the client knows, while logged in and while not: which ones log the player
// out, which leave the session alone, and which are uncommon.
#include <gtest/gtest.h>

#include "online/client/failure_codes.h"
#include "online_harness.h"
#include "scripted_transport.h"

namespace handhold::test {
namespace {

// Crosses 17 codes with both login states, 34 runs in all, by making one server-time request fail
// and reading what the manager raised. The harness logs in first where asked, the script then sets
// the failure, and after Settle the recorded events are compared with what the code's class and
// the login state call for. Two further tests hold the same table against HandlingOf and follow a
// failed login through both kinds of attempt.
struct CodeCase {
  int code;
  FailureHandling handling;
};

class FailureCodeTable : public ::testing::TestWithParam<std::tuple<CodeCase, bool>> {};

TEST_P(FailureCodeTable, AFailedServerTimeIsSortedByItsCode) {
  const auto [c, loggedIn] = GetParam();
  auto script = std::make_shared<ScriptedTransport::Script>();
  OnlineHarness h(std::make_unique<ScriptedTransport>(script));
  if (loggedIn) h.LogIn();
  // Set after the login, so the failure meets this request and not the login before it.
  script->Fail("time", c.code);
  h.manager->GetPlayfabServerTime();
  h.Settle();

  EXPECT_EQ(h.manager->currentlyProcessingRequests, 0);
  // A log-out needs a session to end: 1001 while offline raises neither a log-out nor a generic
  // error, just the log line.
  const bool logsOut = c.handling == FailureHandling::LogOut && loggedIn;
  EXPECT_EQ(h.manager->isLoggedIn, loggedIn && !logsOut);
  EXPECT_EQ(h.loggedOut, logsOut ? std::vector<int>{c.code} : std::vector<int>{});
  // A log-out is told as a log-out, not also as a network error.
  const bool generic = loggedIn && !logsOut;
  EXPECT_EQ(h.genericErrors, generic ? std::vector<int>{c.code} : std::vector<int>{});
  // Depends on the code alone, so 404 is logged as uncommon in both login states.
  EXPECT_EQ(h.t.Log().Contains("Uncommon error occured"), c.handling == FailureHandling::Uncommon);
  EXPECT_TRUE(h.t.Log().Contains("A backend request failed"));
}

constexpr CodeCase kCodes[] = {
    {503, FailureHandling::LogOut},    {1001, FailureHandling::LogOut},
    {1002, FailureHandling::LogOut},   {1123, FailureHandling::LogOut},
    {1127, FailureHandling::LogOut},   {1295, FailureHandling::LogOut},
    {1322, FailureHandling::LogOut},   {1347, FailureHandling::LogOut},
    {1000, FailureHandling::CarryOn},  {1071, FailureHandling::CarryOn},
    {1133, FailureHandling::CarryOn},  {1199, FailureHandling::CarryOn},
    {1287, FailureHandling::CarryOn},  {1342, FailureHandling::CarryOn},
    {2001, FailureHandling::Uncommon}, {2002, FailureHandling::Uncommon},
    {404, FailureHandling::Uncommon},
};

INSTANTIATE_TEST_SUITE_P(Codes, FailureCodeTable,
                         ::testing::Combine(::testing::ValuesIn(kCodes), ::testing::Bool()),
                         [](const auto& info) {
                           // Gives names such as 1001LoggedIn and 1001Offline; gtest wants them
                           // unique, so a code may stand in the table once.
                           return std::to_string(std::get<0>(info.param).code) +
                                  (std::get<1>(info.param) ? "LoggedIn" : "Offline");
                         });

TEST(FailureCodes, TheTableMatchesTheClassification) {
  for (const CodeCase& c : kCodes) EXPECT_EQ(HandlingOf(c.code), c.handling) << c.code;
}

TEST(LoginFailure, TheLaunchLoginFailsQuietlyAndAnAskedForOneShowsTheError) {
  for (const bool initial : {true, false}) {
    auto script = std::make_shared<ScriptedTransport::Script>();
    script->Fail("login", 1123);
    OnlineHarness h(std::make_unique<ScriptedTransport>(script));
    ASSERT_TRUE(h.manager->Login(initial));
    EXPECT_FALSE(h.manager->Login(initial)) << "refused while a login is under way";
    h.Settle();
    EXPECT_EQ(script->Sent("login"), 1);
    EXPECT_STREQ(h.manager->LoginState(), "Offline");
    EXPECT_EQ(h.manager->currentlyProcessingRequests, 0);
    EXPECT_EQ(h.loginErrors, std::vector<int>{1123});
    // 1123 reaches the login event in both rounds, but the generic one only when initial is false.
    EXPECT_EQ(h.genericErrors, initial ? std::vector<int>{} : std::vector<int>{1123});
  }
}

}  // namespace
}  // namespace handhold::test
