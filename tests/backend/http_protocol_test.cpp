// The HTTP server's handling of requests the game's client would never send: broken JSON, wrong
// field types, numbers out of range, unknown paths and oversized bodies all get a JSON error with
// the right code and status.
#include <httplib.h>

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <sstream>

#include "backend/protocol/json_codec.h"
#include "backend_test_fixture.h"

namespace handhold::backend::test {
namespace {

// Sends bad requests through a plain httplib client, which takes any path and body, while the
// typed transport from MakeTransport is used to log in and to make well-formed calls. One test
// runs a table of bodies and compares both the HTTP status and the failure code in the JSON
// answer. The other adds a sink to the process's default spdlog logger, makes a few calls, and
// searches the captured text for what must and must not be there.
class HttpProtocolTest : public BackendTest {
 protected:
  httplib::Client Raw() {
    // The transport's URL tells the port the fixture's server listens on.
    return httplib::Client("127.0.0.1", ServerPort());
  }
};

TEST_P(HttpProtocolTest, MalformedRequestsGetJsonErrors) {
  // A real ticket goes with every case in the table, so a 400 is about the body and cannot be
  // confused with a 401 for a missing login.
  const std::string ticket = MakeTransport()
                                 ->Send("", LoginRequest{kHandholdTitleId, "device-1", true, true})
                                 .Value()
                                 .sessionTicket;
  struct Case {
    const char* what;
    const char* path;
    std::string body;
    int status;
    ErrorCode code;
  };
  // InvalidRequest marks a body of the wrong shape, InvalidParams a number that is an integer but
  // out of range. 4294967296 is 2^32, one more than 32 bits hold even unsigned, and
  // 18446744073709551615 is 2^64 - 1, which does not fit a signed 64-bit integer either. The last
  // body is 512 * 1024 = 524288 spaces.
  const Case cases[] = {
      {"not json", "/v1/time", "{oops", 400, ErrorCode::InvalidRequest},
      {"not an object", "/v1/time", "[1, 2]", 400, ErrorCode::InvalidRequest},
      {"missing field", "/v1/leaderboard", R"({"statisticName": "InfiniteClimb"})", 400,
       ErrorCode::InvalidRequest},
      {"wrong type", "/v1/leaderboard",
       R"({"statisticName": "InfiniteClimb", "startPosition": "0", "maxResults": 5})", 400,
       ErrorCode::InvalidRequest},
      {"value beyond 32 bits", "/v1/statistics/update",
       R"({"statistics": [{"statisticName": "InfiniteClimb", "value": 4294967296}]})", 400,
       ErrorCode::InvalidParams},
      {"huge unsigned", "/v1/statistics/update",
       R"({"statistics": [{"statisticName": "InfiniteClimb", "value": 18446744073709551615}]})",
       400, ErrorCode::InvalidParams},
      {"null for a required number", "/v1/statistics/update",
       R"({"statistics": [{"statisticName": "InfiniteClimb", "value": null}]})", 400,
       ErrorCode::InvalidRequest},
      {"null for a page start", "/v1/leaderboard",
       R"({"statisticName": "InfiniteClimb", "startPosition": null, "maxResults": 5})", 400,
       ErrorCode::InvalidRequest},
      {"unknown path", "/v1/nothing-here", "{}", 404, ErrorCode::InvalidRequest},
      {"too large", "/v1/display-name", std::string(512 * 1024, ' '), 413,
       ErrorCode::InvalidRequest},
  };
  httplib::Client client = Raw();
  const httplib::Headers headers = {{"Authorization", "Bearer " + ticket}};
  for (const Case& c : cases) {
    const auto answer = client.Post(c.path, headers, c.body, "application/json");
    // The result is empty when no HTTP answer arrived, so it is checked before being dereferenced.
    ASSERT_TRUE(answer) << c.what;
    EXPECT_EQ(answer->status, c.status) << c.what;
    const auto failure = DecodeFailure(json::parse(answer->body, nullptr, false));
    ASSERT_TRUE(failure.has_value()) << c.what << ": " << answer->body;
    EXPECT_EQ(failure->code, static_cast<int>(c.code)) << c.what;
  }
  // The same path with a well-formed body but no ticket: only the missing login is left to refuse.
  const auto noTicket = client.Post("/v1/time", "{}", "application/json");
  ASSERT_TRUE(noTicket);
  EXPECT_EQ(noTicket->status, 401);
  const auto health = client.Get("/v1/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
}

TEST_P(HttpProtocolTest, EachRequestIsLoggedOnceWithoutSecrets) {
  auto captured = std::make_shared<std::ostringstream>();
  // The sink keeps a reference to the stream, so captured has to live as long as the sink is
  // attached. The _mt kind locks around each write, which matters because the server logs from
  // other threads.
  auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(*captured);
  spdlog::default_logger()->sinks().push_back(sink);
  const auto login =
      MakeTransport()->Send("", LoginRequest{kHandholdTitleId, "secret-device-id", true, true});
  ASSERT_TRUE(login.Ok());
  EXPECT_TRUE(MakeTransport()->Send(login.Value().sessionTicket, ServerTimeRequest{}).Ok());
  EXPECT_FALSE(MakeTransport()->Send("wrong-ticket", ServerTimeRequest{}).Ok());
  httplib::Client client("127.0.0.1", ServerPort());
  // %0A decodes to a newline. Written raw, it would put "forged line" at the start of a log line
  // of its own.
  client.Post("/v1/a%0Aforged line", "{}", "application/json");
  // dump writes the newline as the two characters \n, and parsing the body on the server makes it
  // a real newline again, so the name reaches the log code with the control character in it.
  const json forgedFunction = {{"functionName", "Nothing\n[critical] forged function"},
                               {"generateEvent", true}};
  client.Post("/v1/function", {{"Authorization", "Bearer " + login.Value().sessionTicket}},
              forgedFunction.dump(), "application/json");
  // Takes off the sink added above, which is the last in the list, so that later tests do not
  // write to this stream.
  spdlog::default_logger()->sinks().pop_back();

  const std::string log = captured->str();
  // Counts occurrences, resuming one character after each hit. Exact counts catch a request logged
  // twice as well as one not logged.
  auto count = [&](const std::string& text) {
    std::size_t n = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("POST /v1/login 200"), 1u) << log;
  EXPECT_EQ(count("POST /v1/time 200"), 1u) << log;
  EXPECT_EQ(count("POST /v1/time 401 code=1001"), 1u) << log;
  // The ticket was sent with two requests and the device id in the login body; neither may appear
  // anywhere in the text, whatever the line.
  EXPECT_EQ(log.find(login.Value().sessionTicket), std::string::npos);
  EXPECT_EQ(log.find("wrong-ticket"), std::string::npos);
  EXPECT_EQ(log.find("secret-device-id"), std::string::npos);
  EXPECT_EQ(count("\nforged line"), 0u) << "control characters in a path are escaped";
  // The doubled backslash is one in the string: the log must hold the four visible characters \x0a
  // where the newline was.
  EXPECT_EQ(count("/v1/a\\x0aforged line 404"), 1u) << log;
  EXPECT_EQ(count("\n[critical] forged function"), 0u) << "nor in a function's name";
  EXPECT_EQ(count("Nothing\\x0a[critical] forged function"), 1u) << log;
}

INSTANTIATE_TEST_SUITE_P(Transports, HttpProtocolTest, ::testing::Values(TransportKind::Http),
                         TransportName);

}  // namespace
}  // namespace handhold::backend::test
