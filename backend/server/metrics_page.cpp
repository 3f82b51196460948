/*
 * Answers GET and HEAD of /metrics with a page built afresh for each request, and everything else
 * with a 404. Prepare only decides; the rendering is put off into the work it returns, which calls
 * Render. Render walks the per-endpoint counters, then asks the service and the connection
 * callback for their present figures, writing each family's heading before its samples.
 */
#include "backend/server/metrics_page.h"

#include <sys/stat.h>

#include <map>

#include "backend/protocol/error_code.h"
#include "backend/server/http_router.h"
#include "backend/server/prometheus_text.h"
#include "backend/server/server_metrics.h"
#include "backend/service/backend_service.h"

namespace handhold::backend {

namespace {

// A file that cannot be examined counts as 0 bytes, so a missing write-ahead log does not fail the
// page.
std::uint64_t FileSize(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
}

// Turns a key into label text: 404 becomes "404", while the overflow key becomes "other".
std::string KeyText(int key) {
  return key == AtomicKeyedCounts::kOverflowKey ? "other" : std::to_string(key);
}

}  // namespace

// The service and the metrics are held by reference and must outlive the page. The callback may be
// empty, which Render shows as 0 connections.
MetricsPage::MetricsPage(const BackendService& service, const ServerMetrics& metrics,
                         std::function<int()> connections)
    : service(service), metrics(metrics), connections(std::move(connections)) {}

HttpWork MetricsPage::Prepare(const HttpCall& call) const {
  const bool head = call.method == "HEAD";
  if ((call.method == "GET" || head) && DecodedPath(call.target) == "/metrics") {
    // The boards' count takes the service's lock and the WAL's size a look at the disk.
    return HttpWork::Running(
        [this, head] {
          // HEAD renders the whole page just as GET does; only headOnly differs. The work captures
          // this, so the page must still exist when it runs.
          HttpAnswer answer(200, 0, Render());
          answer.contentType = PrometheusText::kContentType;
          answer.headOnly = head;
          return answer;
        },
        true);
  }
  // A POST to /metrics ends here too, since method and path are tested together.
  HttpAnswer missing(404, 0, "Only /metrics is served here.\n");
  missing.contentType = "text/plain; charset=utf-8";
  return HttpWork::Answered(std::move(missing));
}

std::string MetricsPage::Render() const {
  PrometheusText page;
  page.Family("handhold_http_requests_total", "counter",
              "HTTP requests answered, by endpoint and HTTP status.");
  for (const auto& counts : metrics.Counts()) {
    counts->statuses.ForEach([&](int status, std::uint64_t count) {
      page.Sample("handhold_http_requests_total",
                  {{"endpoint", std::string(counts->name)}, {"status", KeyText(status)}}, count);
    });
  }
  page.Family("handhold_http_request_failures_total", "counter",
              "Requests answered with a failure code of the protocol, by endpoint and code.");
  // Sums each code over the endpoints while their samples are written: 3 under one endpoint and 2
  // under another make 5. The refusals family below reuses these sums, so it agrees with the
  // samples above without a second reading of the counters.
  std::map<int, std::uint64_t> byCode;
  for (const auto& counts : metrics.Counts()) {
    counts->failures.ForEach([&](int code, std::uint64_t count) {
      byCode[code] += count;
      page.Sample("handhold_http_request_failures_total",
                  {{"endpoint", std::string(counts->name)},
                   {"code", KeyText(code)},
                   {"name", std::string(ErrorCodeName(code))}},
                  count);
    });
  }
  page.Family("handhold_http_request_duration_seconds", "histogram",
              "Time from a request's first byte until its answer is ready to send, by endpoint.");
  for (const auto& counts : metrics.Counts()) {
    page.Histogram("handhold_http_request_duration_seconds",
                   {{"endpoint", std::string(counts->name)}}, counts->latency);
  }
  page.Family("handhold_rate_limit_refusals_total", "counter",
              "Requests refused by a rate or concurrency limit, by the failure they got.");
  for (const ErrorCode code :
       {ErrorCode::ClientRequestRateExceeded, ErrorCode::DataUpdateRateExceeded,
        ErrorCode::ConcurrentRequestLimitExceeded}) {
    // Indexing the map gives 0 for a code that has not occurred, so each reason has a sample from
    // the start.
    page.Sample("handhold_rate_limit_refusals_total",
                {{"reason", std::string(ErrorCodeName(static_cast<int>(code)))}},
                byCode[static_cast<int>(code)]);
  }
  page.Family("handhold_http_connections", "gauge", "Connections open to the API now.");
  // The clamp must come before the cast, which would turn -1 into 18446744073709551615. The cast
  // also picks the integer Sample; a plain int would be ambiguous between that and the double one.
  page.Sample("handhold_http_connections", {},
              static_cast<std::uint64_t>(std::max(0, connections ? connections() : 0)));
  page.Family("handhold_commit_queue_depth", "gauge", "Writes waiting for the commit thread now.");
  page.Sample("handhold_commit_queue_depth", {},
              static_cast<std::uint64_t>(service.PendingWrites()));
  page.Family("handhold_commit_batch_size", "histogram",
              "Writes committed together in one transaction.");
  page.Histogram("handhold_commit_batch_size", {}, service.CommitBatchSizes());
  page.Family("handhold_wal_bytes", "gauge", "Size of the database's write-ahead log file.");
  page.Sample("handhold_wal_bytes", {}, FileSize(service.DatabasePath() + "-wal"));
  page.Family("handhold_boards_in_memory", "gauge",
              "Leaderboards (one per statistic and day) held in memory now.");
  page.Sample("handhold_boards_in_memory", {},
              static_cast<std::uint64_t>(service.BoardsInMemory()));
  return page.Text();
}

}  // namespace handhold::backend
