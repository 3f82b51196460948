// Browsers' cross-origin calls: only the configured origins get Access-Control-Allow-Origin (their
// own, never "*") and an answered preflight; others are refused, and with no origin configured
// the server says nothing of CORS at all.
#include <httplib.h>

#include <gtest/gtest.h>

#include "backend/protocol/json_codec.h"
#include "backend/server/command_line.h"
#include "backend/server/cors_policy.h"
#include "backend_test_fixture.h"

namespace handhold::backend::test {
namespace {

// One origin with the scheme's default port left out and one with an explicit port, so the tests
// cover both shapes a browser sends. Every case below compares the whole origin text, scheme and
// port included.
constexpr const char* kGame = "https://play.example.org";
constexpr const char* kLan = "http://192.168.1.20:8787";

// Runs each test against a server restarted with two allowed origins. A test that wants another
// setting changes httpOptions and restarts once more.
class CorsTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    httpOptions.corsOrigins = {kGame, kLan};
    // The origins are set before the restart so that the server comes up with them.
    Restart(TestOptions());
  }
  // Gives a new client for each call, so no header or open connection is carried from one case to
  // the next. The result owns its response and may outlive the temporary client.
  httplib::Client Client() { return httplib::Client("127.0.0.1", ServerPort()); }
};

TEST_P(CorsTest, OnlyConfiguredOriginsMayReadAnswers) {
  struct Case {
    const char* what;
    const char* origin;  // nullptr sends none
    bool allowed;
  };
  const Case cases[] = {
      {"the game's page", kGame, true},
      {"a page on the local network", kLan, true},
      {"another site", "https://evil.example", false},
      {"the game's host over plain http", "http://play.example.org", false},
      {"the opaque origin of a file or sandbox", "null", false},
      {"no origin (not a browser's cross-origin call)", nullptr, false},
  };
  for (const Case& c : cases) {
    httplib::Headers headers;
    // With a null origin the header is left out altogether, which differs from the "null" case:
    // that one sends the four letters, as a browser does for an opaque origin.
    if (c.origin) headers.emplace("Origin", c.origin);
    // A refusal (no ticket) must be readable by the page too, so it can log in again.
    const auto answer = Client().Post("/v1/time", headers, "{}", "application/json");
    ASSERT_TRUE(answer) << c.what;
    // The status is the same in every case: the origin decides only which headers come with the
    // answer, not whether the call is handled.
    EXPECT_EQ(answer->status, 401) << c.what;
    // A missing header reads as "", so this one comparison checks both outcomes: an allowed origin
    // gets its own text back, any other gets no header.
    EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Origin"), c.allowed ? c.origin : "")
        << c.what;
    // Wanted even when the origin is refused or absent. Without it a shared cache could keep an
    // answer made for one origin and hand it to a page of another, which the browser would then
    // block.
    EXPECT_EQ(answer->get_header_value("Vary"), "Origin") << c.what;
    EXPECT_FALSE(answer->has_header("Access-Control-Allow-Credentials")) << c.what;
    EXPECT_EQ(answer->has_header("Access-Control-Expose-Headers"), c.allowed) << c.what;
  }
  // The loop saw only 401 answers to a call without a ticket. Login needs none, so this checks the
  // header on another route.
  const auto login = Client().Post(
      "/v1/login", {{"Origin", kGame}},
      json{{"titleId", kHandholdTitleId}, {"customId", "web-1"}, {"createAccount", true}}.dump(),
      "application/json");
  ASSERT_TRUE(login);
  EXPECT_EQ(login->get_header_value("Access-Control-Allow-Origin"), kGame);
}

TEST_P(CorsTest, PreflightsAreAnsweredForConfiguredOriginsOnly) {
  struct Case {
    const char* what;
    const char* origin;
    const char* method;
    int status;
  };
  // The origin and the method must both pass: DELETE is refused even from the game's own origin,
  // and so is a preflight that names no method.
  const Case cases[] = {
      {"a POST from the game", kGame, "POST", 204},
      {"a GET from the game", kGame, "GET", 204},
      {"a DELETE from the game", kGame, "DELETE", 403},
      {"a POST from another site", "https://evil.example", "POST", 403},
      {"an origin without its method", kGame, nullptr, 403},
  };
  for (const Case& c : cases) {
    httplib::Headers headers = {{"Origin", c.origin},
                                {"Access-Control-Request-Headers", "authorization,content-type"}};
    // A null method drops the header, which leaves an OPTIONS request with an origin that asks for
    // nothing.
    if (c.method) headers.emplace("Access-Control-Request-Method", c.method);
    const auto answer = Client().Options("/v1/statistics/update", headers);
    ASSERT_TRUE(answer) << c.what;
    EXPECT_EQ(answer->status, c.status) << c.what;
    if (c.status != 204) {
      // A configured origin may read why (a browser fails the preflight on the status anyway).
      EXPECT_EQ(answer->has_header("Access-Control-Allow-Origin"), std::string(c.origin) == kGame)
          << c.what;
      // A refusal must not list methods, even when it names the origin; the checks after the
      // continue hold for 204 answers only.
      EXPECT_FALSE(answer->has_header("Access-Control-Allow-Methods")) << c.what;
      continue;
    }
    // The constant will do here because both 204 cases come from kGame.
    EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Origin"), kGame) << c.what;
    EXPECT_NE(answer->get_header_value("Access-Control-Allow-Methods").find("POST"),
              std::string::npos);
    const std::string allowedHeaders = answer->get_header_value("Access-Control-Allow-Headers");
    // The request named these headers in lower case, while the answer is searched for their usual
    // spelling; find is case-sensitive, so this pins the spelling sent.
    EXPECT_NE(allowedHeaders.find("Authorization"), std::string::npos) << allowedHeaders;
    EXPECT_NE(allowedHeaders.find("Content-Type"), std::string::npos) << allowedHeaders;
    EXPECT_FALSE(answer->get_header_value("Access-Control-Max-Age").empty());
    EXPECT_TRUE(answer->body.empty());
  }
  // With no Origin header this is an ordinary OPTIONS request, so the methods are read from Allow
  // and not from a CORS header.
  const auto plain = Client().Options("/v1/login");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->status, 204) << "OPTIONS without an origin names the methods";
  EXPECT_FALSE(plain->get_header_value("Allow").empty());
}

TEST_P(CorsTest, WithoutConfiguredOriginsNothingIsAllowed) {
  // SetUp has already started a server with two origins, so they are cleared and the server is
  // restarted.
  httpOptions.corsOrigins.clear();
  Restart(TestOptions());
  const auto call = Client().Post("/v1/time", {{"Origin", kGame}}, "{}", "application/json");
  ASSERT_TRUE(call);
  EXPECT_FALSE(call->has_header("Access-Control-Allow-Origin"));
  // With no origins configured the answer is the same for every caller, so caches need not tell
  // origins apart.
  EXPECT_FALSE(call->has_header("Vary"));
  const auto preflight =
      Client().Options("/v1/time", {{"Origin", kGame}, {"Access-Control-Request-Method", "POST"}});
  ASSERT_TRUE(preflight);
  // With origins configured a refused preflight gets 403; here it gets 404, as for a path the
  // server does not know.
  EXPECT_EQ(preflight->status, 404);
  EXPECT_FALSE(preflight->has_header("Access-Control-Allow-Origin"));
}

INSTANTIATE_TEST_SUITE_P(Transports, CorsTest, ::testing::Values(TransportKind::Http),
                         TransportName);

TEST(CorsOriginSetting, OriginsAreCheckedAndWrittenAsBrowsersSendThem) {
  struct Case {
    const char* given;
    const char* kept;  // "" when refused
  };
  const Case cases[] = {
      {"https://play.example.org", "https://play.example.org"},
      {"HTTPS://Play.Example.ORG", "https://play.example.org"},
      {"https://play.example.org:443", "https://play.example.org"},
      {"http://play.example.org:80", "http://play.example.org"},
      {"http://192.168.1.20:8787", "http://192.168.1.20:8787"},
      {"http://[::1]:8787", "http://[::1]:8787"},
      {"*", ""},
      {"https://*.example.org", ""},
      {"https://play.example.org/", ""},
      {"https://play.example.org/game", ""},
      {"play.example.org", ""},
      {"ftp://play.example.org", ""},
      {"https://", ""},
      {"https://play.example.org:", ""},
      {"https://play.example.org:99999", ""},
      {"null", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CorsPolicy::NormalisedOrigin(c.given), c.kept) << c.given;
  }
  auto parsed = ParseServerCommandLine({"--cors-origin", "https://a.example", "--cors-origin",
                                        "HTTP://B.example:8080", "--db", "x"});
  // The streamed std::get runs only when the assertion fails; on success it would throw, because
  // the variant then holds the command.
  ASSERT_TRUE(std::holds_alternative<ServerCommand>(parsed)) << std::get<std::string>(parsed);
  EXPECT_EQ(std::get<ServerCommand>(parsed).http.corsOrigins,
            (std::vector<std::string>{"https://a.example", "http://b.example:8080"}));
  auto refused = ParseServerCommandLine({"--cors-origin", "*", "--db", "x"});
  ASSERT_TRUE(std::holds_alternative<std::string>(refused));
  EXPECT_NE(std::get<std::string>(refused).find("--cors-origin wants an origin"),
            std::string::npos);
}

}  // namespace
}  // namespace handhold::backend::test
