/*
 * Sends requests through the page's fetch and routes the answers back by number. SendAnyAsync
 * stores a callback under a fresh id in a map shared by the transports and posts the JSON; the
 * page later calls handhold_fetch_answered with that id, which removes the entry and runs it.
 */
#include <emscripten.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <unordered_map>
#include <utility>

#include "backend/protocol/json_codec.h"
#include "online/transport/fetch_transport.h"
#include "online/transport/http_answer.h"

namespace handhold {

using namespace backend;

namespace {

// What to do with each request still out, by id: the page calls back by id, so a transport that
// is gone has simply removed its ids.
struct Waiting {
  std::function<void(int status, std::string body)> answer;
};
std::unordered_map<int, Waiting>& WaitingById() {
  static std::unordered_map<int, Waiting> waiting;
  return waiting;
}
int nextId = 1;

}  // namespace

// fetch_transport_web.js: POSTs `body` to `url` and calls handhold_fetch_answered(id, status,
// text) once.
extern "C" void handhold_fetch_post(int id, const char* url, const char* ticket, const char* body,
                                    int timeoutMs);

// Only the page's script calls this, so it needs an unmangled name and must be kept from being
// dropped at link time.
extern "C" EMSCRIPTEN_KEEPALIVE void handhold_fetch_answered(int id, int status, const char* text) {
  auto& waiting = WaitingById();
  const auto it = waiting.find(id);
  if (it == waiting.end()) return;  // its transport is gone
  // Taken out before it runs, because the answer can make BackendClient send its next request,
  // which inserts into this map and may invalidate `it`.
  Waiting entry = std::move(it->second);
  waiting.erase(it);
  entry.answer(status, text);
}

FetchTransport::FetchTransport(std::string url, std::chrono::milliseconds timeout)
    : baseUrl(std::move(url)), timeout(timeout) {
  while (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.pop_back();
}

FetchTransport::~FetchTransport() {
  // The stored callbacks hold `this`, so they must leave the map before the transport goes.
  // Erasing an id that was already answered does nothing.
  for (int id : outstanding) WaitingById().erase(id);
}

void FetchTransport::SendAnyAsync(const std::string& ticket, const AnyRequest& request,
                                  std::function<void(AnyResult)> done) {
  std::visit(
      [&]<typename Request>(const Request& body) {
        using Row = EndpointFor<Request>;
        using Answer = typename Row::Answer;
        constexpr std::size_t index = Endpoints::IndexOf<Request>();
        const int id = nextId++;
        outstanding.push_back(id);
        // Stored before the post, so the entry exists however early the answer comes.
        WaitingById()[id] = Waiting{[this, done = std::move(done)](int status, std::string text) {
          // Status 0 means no HTTP answer, and `text` is the reason. A 502 with an HTML page goes
          // to ReadHttpAnswer instead and becomes DownstreamServiceUnavailable.
          if (status == 0) {
            done(AnyResult(
                std::in_place_index<index>,
                Failure(ErrorCode::ServiceUnavailable,
                        fmt::format("The backend at {} cannot be reached ({}).", baseUrl, text))));
            return;
          }
          done(AnyResult(std::in_place_index<index>, ReadHttpAnswer<Answer>(status, text)));
        }};
        const std::string url = baseUrl + std::string(Row::kPath);
        // The body string is a temporary that dies when this call ends, so the script must copy it
        // before returning.
        handhold_fetch_post(id, url.c_str(), ticket.c_str(), ToJson(body).dump().c_str(),
                            static_cast<int>(timeout.count()));
      },
      request);
}

BackendTransport::AnyResult FetchTransport::SendAny(const std::string&, const AnyRequest& request) {
  return std::visit(
      [&]<typename Request>(const Request&) -> AnyResult {
        constexpr std::size_t index = Endpoints::IndexOf<Request>();
        return AnyResult(std::in_place_index<index>,
                         Failure(ErrorCode::ServiceUnavailable,
                                 "The browser cannot wait for the backend; use SendAnyAsync."));
      },
      request);
}

}  // namespace handhold
