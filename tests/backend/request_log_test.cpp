// One log line per request, carrying the request id the answer echoes: the client's own when it is
// sane, else a fresh one. As JSON lines every line of the log parses, text from outside included.
#include <httplib.h>

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <regex>
#include <sstream>

#include "backend/protocol/json_codec.h"
#include "backend/server/request_log.h"
#include "backend_test_fixture.h"

namespace handhold::backend::test {
namespace {

// Captures the default logger's lines while it lives.
class CapturedLog {
 public:
  // The sink is appended last because the destructor removes the last one, so no other sink may be
  // added to the default logger while this object lives. Without asJson the sink keeps spdlog's
  // default layout, which ends a line with the message itself.
  explicit CapturedLog(bool asJson) {
    sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(text);
    if (asJson) sink->set_formatter(MakeJsonLogFormatter());
    spdlog::default_logger()->sinks().push_back(sink);
    if (asJson) InstallLogFormat(LogFormat::Json);
    // The console's sink, if any, keeps the usual text.
    spdlog::default_logger()->sinks().front()->set_pattern("%+");
  }
  ~CapturedLog() {
    InstallLogFormat(LogFormat::Text);
    spdlog::default_logger()->sinks().pop_back();
  }
  // Splits a copy of what has been logged so far, so later lines need another call. A raw line
  // feed inside a logged value would show up here as an extra line.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(text.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  // The sink writes into this stream by reference. Declared first, the stream is destroyed after
  // the sink member.
  std::ostringstream text;
  std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink;
};

class RequestLogTest : public BackendTest {
 protected:
  httplib::Result Get(const std::string& path, const httplib::Headers& headers = {}) {
    return httplib::Client("127.0.0.1", ServerPort()).Get(path, headers);
  }
};

TEST_P(RequestLogTest, TheRequestIdIsEchoedAndLogged) {
  // The form of an id the server makes itself: 8 hex digits, a dash, 10 hex digits. regex_match
  // must cover the whole value, so nothing may surround it.
  const std::regex made("[0-9a-f]{8}-[0-9a-f]{10}");
  struct Case {
    const char* what;
    std::string sent;  // "" sends none
    bool kept;
  };
  // The last two rows pin the length limit from both sides: 64 characters are kept, 65 are
  // replaced. A refused id does not fail the request; it only gets a fresh id.
  const Case cases[] = {
      {"sane", "req-42.a_b:c", true},
      {"none", "", false},
      {"with a space", "two words", false},
      {"with a quote", "a\"b", false},
      {"too long", std::string(65, 'a'), false},
      {"longest kept", std::string(64, 'a'), true},
  };
  CapturedLog log(false);
  std::vector<std::string> seen;
  for (const Case& c : cases) {
    httplib::Headers headers;
    if (!c.sent.empty()) headers.emplace("X-Request-Id", c.sent);
    const auto answer = Get("/v1/health", headers);
    ASSERT_TRUE(answer) << c.what;
    const std::string id = answer->get_header_value("X-Request-Id");
    if (c.kept) {
      EXPECT_EQ(id, c.sent) << c.what;
    } else {
      EXPECT_TRUE(std::regex_match(id, made)) << c.what << ": " << id;
    }
    seen.push_back(id);
  }
  // Indexes follow the order of the cases: 1 sent no id and 2 sent one with a space, so both ids
  // were made by the server.
  EXPECT_NE(seen[1], seen[2]) << "every request gets its own id";
  const auto lines = log.Lines();
  for (const std::string& id : seen) {
    // The leading " id=" and the end of the line fix both ends of the id, so a longer id that
    // merely contains this one does not count.
    const auto count = std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find("GET /v1/health 200") != std::string::npos && line.ends_with(" id=" + id);
    });
    EXPECT_EQ(count, 1) << id;
  }
  // Answers that never reach a handler carry one too.
  const auto unknown = httplib::Client("127.0.0.1", ServerPort()).Post("/v1/none", "{}", "text/x");
  ASSERT_TRUE(unknown);
  EXPECT_TRUE(std::regex_match(unknown->get_header_value("X-Request-Id"), made));
}

TEST_P(RequestLogTest, JsonLinesCarryTheRequestsFieldsEscaped) {
  CapturedLog log(true);
  ASSERT_TRUE(Get("/v1/health", {{"X-Request-Id", "abc-1"}}));
  // A path with a quote, a backslash and a line feed, and a log line of another kind.
  ASSERT_TRUE(httplib::Client("127.0.0.1", ServerPort())
                  .Post("/v1/a%22b%5Cc%0Aforged", "{}", "application/json"));
  spdlog::warn("a message with \"quotes\" and a \\ backslash");
  const auto lines = log.Lines();
  ASSERT_FALSE(lines.empty());
  int requests = 0;
  for (const std::string& line : lines) {
    // With exceptions off, a bad line gives a discarded value, and the assertion can then print
    // the line itself.
    const json parsed = json::parse(line, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << "not a JSON line: " << line;
    ASSERT_TRUE(parsed.contains("time") && parsed.contains("level") && parsed.contains("msg"))
        << line;
    EXPECT_TRUE(std::regex_match(parsed["time"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")))
        << line;
    // Other log lines need only the three common fields checked above.
    if (parsed["msg"] != "request") continue;
    ++requests;
    for (const char* field : {"method", "path", "from", "id"}) {
      EXPECT_TRUE(parsed[field].is_string()) << field << " in " << line;
    }
    for (const char* field : {"status", "code", "ms"}) {
      EXPECT_TRUE(parsed[field].is_number()) << field << " in " << line;
    }
    // The second path decodes to a quote, one backslash and a line feed. Expected is the value
    // after JSON parsing: the quote unchanged, the backslash doubled, and the line feed as the
    // four characters \x0a, so the request cannot start a log line of its own.
    if (parsed["path"] == "/v1/health") {
      EXPECT_EQ(parsed["id"], "abc-1");
      EXPECT_EQ(parsed["status"], 200);
      EXPECT_EQ(parsed["level"], "info");
    } else {
      // Made log-safe as for text lines (line feed and backslash escaped), then JSON-escaped.
      EXPECT_EQ(parsed["path"], "/v1/a\"b\\\\c\\x0aforged") << line;
      EXPECT_EQ(parsed["status"], 404);
    }
  }
  // Without this count the loop would also pass if no request had been logged at all.
  EXPECT_EQ(requests, 2);
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& line) {
                           // The throwing parse is fine here, since the loop above has already
                           // parsed every line. The level reads "warning", spdlog's full name for
                           // warn.
                           const json parsed = json::parse(line);
                           return parsed["level"] == "warning" &&
                                  parsed["msg"] == "a message with \"quotes\" and a \\ backslash";
                         }),
            lines.end());
}

// The tests set and read HTTP headers through httplib, so they run over the HTTP transport alone.
INSTANTIATE_TEST_SUITE_P(Transports, RequestLogTest, ::testing::Values(TransportKind::Http),
                         TransportName);

}  // namespace
}  // namespace handhold::backend::test
