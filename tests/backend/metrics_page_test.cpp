// The metrics page on its own listener, scraped as Prometheus would: every sample belongs to a
// family announced by # HELP and # TYPE, the families an operator alerts on are there, and they
// count what the API answered (statuses, failure codes, rate-limit refusals, latencies, commits).
#include <httplib.h>

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "backend/server/command_line.h"
#include "backend/server/metrics_page.h"
#include "backend_test_fixture.h"

namespace handhold::backend::test {
namespace {

// Scrapes the metrics listener over HTTP and compares the numbers with a known handful of API
// calls. Parse turns the page's text into a Scrape: family types, sample values, and a list of
// format problems that it collects instead of stopping at the first. MetricsPageTest runs two
// servers at once, the fixture's API and a second HttpServer that serves the MetricsPage on a port
// and thread of its own. The test calls the API first and scrapes afterwards, so the expected
// counts follow from the calls above them.
struct Scrape {
  std::map<std::string, std::string> types;  // family -> type
  std::map<std::string, double> samples;     // name{labels} -> value
  std::vector<std::string> problems;
};

// Reads the page line by line as the text format defines it.
Scrape Parse(const std::string& page) {
  static const std::regex help(R"(# HELP ([a-zA-Z_:][a-zA-Z0-9_:]*) \S.*)");
  static const std::regex type(R"(# TYPE ([a-zA-Z_:][a-zA-Z0-9_:]*) (counter|gauge|histogram))");
  // Group 1 is the metric name and group 5 the value; the groups between are the optional labels.
  // A label value may hold escaped characters such as \" but no bare quote or backslash.
  static const std::regex sample(
      R"(([a-zA-Z_:][a-zA-Z0-9_:]*)(\{([a-zA-Z_][a-zA-Z0-9_]*="(\\.|[^"\\])*",?)*\})? (\S+))");
  Scrape scrape;
  std::set<std::string> helped;
  std::istringstream in(page);
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (std::regex_match(line, match, help)) {
      helped.insert(match[1]);
    } else if (std::regex_match(line, match, type)) {
      // The type is recorded even when HELP is missing, so the family's samples do not each add a
      // second problem.
      if (!helped.count(match[1])) scrape.problems.push_back("TYPE before HELP: " + line);
      scrape.types[match[1]] = match[2];
    } else if (std::regex_match(line, match, sample)) {
      std::string family = match[1];
      // A histogram's samples carry suffixes that its TYPE line does not:
      // handhold_commit_batch_size_count belongs to handhold_commit_batch_size. The suffix is cut
      // only when the full name is no family itself.
      for (const char* suffix : {"_bucket", "_sum", "_count"}) {
        if (!scrape.types.count(family) && family.ends_with(suffix)) {
          family = family.substr(0, family.size() - std::string(suffix).size());
        }
      }
      if (!scrape.types.count(family)) scrape.problems.push_back("no family: " + line);
      // Cut at the last space, because label values may contain spaces. The key is the name and
      // labels exactly as printed, so lookups depend on label order too.
      const std::string name = line.substr(0, line.rfind(' '));
      scrape.samples[name] = std::stod(match[5]);
    } else {
      scrape.problems.push_back("not the text format: " + line);
    }
  }
  return scrape;
}

class MetricsPageTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    // Restart comes before the page is built, since the page is given *service and must get the
    // one running with these limits.
    ServiceOptions limited = TestOptions();
    limited.maxRequestsPerWindow = 1;  // one time request after the login, then refusals
    Restart(limited);
    // The count is asked for through a callback, so the page can read it at scrape time instead of
    // holding a number from set-up.
    page = std::make_unique<MetricsPage>(*service, metrics, [this] { return ApiConnections(); });
    HttpServerOptions options = MetricsListenerOptions();
    // Port 0 lets the system pick a free port, and Bind returns the one chosen.
    options.port = 0;
    listener = std::make_unique<HttpServer>(*page, options);
    metricsPort = listener->Bind();
    ASSERT_GT(metricsPort, 0);
    // Serve blocks until the listener is stopped, hence the thread. The wait after it keeps a test
    // from connecting, or TearDown from stopping the listener, before it runs.
    thread = std::thread([this] { listener->Serve(); });
    while (!listener->IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void TearDown() override {
    // Stop lets Serve return, and only then can join finish; a std::thread destroyed while
    // joinable ends the process. The base comes last, because the page still uses its service.
    listener->Stop();
    thread.join();
    BackendTest::TearDown();
  }

  // Members are destroyed in reverse order, so the listener goes before the page it was built on.
  std::unique_ptr<MetricsPage> page;
  std::unique_ptr<HttpServer> listener;
  std::thread thread;
  int metricsPort = 0;
};

TEST_P(MetricsPageTest, AScrapeNamesEveryFamilyAndCountsWhatTheApiAnswered) {
  auto player = LoggedIn("metrics-device");
  ASSERT_TRUE(player->Time().Ok());
  // With a limit of 1, the first time request uses up the window and this one is refused. It is
  // the 429 counted below.
  const auto refused = player->Time();
  ASSERT_FALSE(refused.Ok());
  EXPECT_EQ(refused.Error().code, static_cast<int>(ErrorCode::ClientRequestRateExceeded));
  httplib::Client api("127.0.0.1", ServerPort());
  // Together with the player's two requests, /v1/time has now answered 200, 429 and 401 once each.
  ASSERT_EQ(api.Post("/v1/time", "{}", "application/json")->status, 401);
  ASSERT_EQ(api.Post("/v1/made-up", "{}", "application/json")->status, 404);
  EXPECT_EQ(api.Get("/metrics")->status, 404) << "the API's address has no metrics page";

  httplib::Client client("127.0.0.1", metricsPort);
  const auto answer = client.Get("/metrics");
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->status, 200);
  EXPECT_EQ(answer->get_header_value("Content-Type"), "text/plain; version=0.0.4; charset=utf-8");
  const Scrape scrape = Parse(answer->body);
  EXPECT_TRUE(scrape.problems.empty()) << ::testing::PrintToString(scrape.problems);

  // Checked in one direction only: a family on the page that is not listed here does not fail the
  // test.
  const std::map<std::string, std::string> families = {
      {"handhold_http_requests_total", "counter"},
      {"handhold_http_request_failures_total", "counter"},
      {"handhold_http_request_duration_seconds", "histogram"},
      {"handhold_rate_limit_refusals_total", "counter"},
      {"handhold_http_connections", "gauge"},
      {"handhold_commit_queue_depth", "gauge"},
      {"handhold_commit_batch_size", "histogram"},
      {"handhold_wal_bytes", "gauge"},
      {"handhold_boards_in_memory", "gauge"},
  };
  for (const auto& [name, type] : families) {
    ASSERT_TRUE(scrape.types.count(name)) << name;
    EXPECT_EQ(scrape.types.at(name), type) << name;
  }
  // A missing sample is reported by name and read as -1, so the remaining checks still run.
  auto value = [&](const std::string& sample) {
    const auto it = scrape.samples.find(sample);
    if (it == scrape.samples.end()) ADD_FAILURE() << "no sample " << sample;
    return it == scrape.samples.end() ? -1.0 : it->second;
  };
  EXPECT_EQ(value(R"(handhold_http_requests_total{endpoint="/v1/login",status="200"})"), 1);
  EXPECT_EQ(value(R"(handhold_http_requests_total{endpoint="/v1/time",status="200"})"), 1);
  EXPECT_EQ(value(R"(handhold_http_requests_total{endpoint="/v1/time",status="401"})"), 1);
  EXPECT_EQ(value(R"(handhold_http_requests_total{endpoint="/v1/time",status="429"})"), 1);
  EXPECT_EQ(value(R"(handhold_http_requests_total{endpoint="other",status="404"})"), 2)
      << "a made-up path and /metrics on the API, never by their own names";
  EXPECT_EQ(
      value(
          R"(handhold_http_request_failures_total{endpoint="/v1/time",code="1001",name="AccountNotFound"})"),
      1);
  EXPECT_EQ(value(R"(handhold_rate_limit_refusals_total{reason="ClientRequestRateExceeded"})"), 1);
  // Expecting 0 also demands that the line exists, because a missing sample fails in value: a
  // reason that has not occurred yet must still be printed.
  EXPECT_EQ(value(R"(handhold_rate_limit_refusals_total{reason="DataUpdateRateExceeded"})"), 0);
  // The brace is left open so that either "}" or a further le label can follow.
  const std::string login = R"({endpoint="/v1/login")";
  EXPECT_EQ(value("handhold_http_request_duration_seconds_count" + login + "}"), 1);
  // Buckets are cumulative, so the +Inf bucket equals the count. The 10 bucket also being 1 says
  // that the login took at most ten seconds.
  EXPECT_EQ(value("handhold_http_request_duration_seconds_bucket" + login + R"(,le="+Inf"})"), 1);
  EXPECT_EQ(value("handhold_http_request_duration_seconds_bucket" + login + R"(,le="10"})"), 1);
  EXPECT_GT(value("handhold_http_request_duration_seconds_sum" + login + "}"), 0);
  EXPECT_GE(value("handhold_commit_batch_size_count"), 1) << "the login's account was committed";
  // At least one commit wrote a batch of no more than one.
  EXPECT_GE(value(R"(handhold_commit_batch_size_bucket{le="1"})"), 1);
  EXPECT_EQ(value("handhold_commit_queue_depth"), 0);
  EXPECT_GT(value("handhold_wal_bytes"), 0);
  EXPECT_GE(value("handhold_boards_in_memory"), 1) << "today's boards are always kept";

  EXPECT_EQ(client.Get("/")->status, 404);
  EXPECT_EQ(client.Head("/metrics")->status, 200);
}

INSTANTIATE_TEST_SUITE_P(Transports, MetricsPageTest, ::testing::Values(TransportKind::Http),
                         TransportName);

}  // namespace
}  // namespace handhold::backend::test
