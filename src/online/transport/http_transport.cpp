/*
 * Sends each request as a blocking JSON POST over one httplib client. SendAny picks the endpoint's
 * path and answer type, Post adds the ticket and sends, and ReadHttpAnswer interprets whatever the
 * server replied. A URL that cannot be used does not stop construction; it turns each request into
 * a failure.
 */
#include "online/transport/http_transport.h"

#include <httplib.h>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "backend/protocol/json_codec.h"
#include "online/transport/http_answer.h"

namespace handhold {

using namespace backend;

namespace {

// Splits a duration into the whole seconds and remaining microseconds httplib takes: 2500 ms is
// 2,500,000 microseconds, giving {2, 500000}.
template <typename Duration>
std::pair<time_t, time_t> SecondsAndMicros(Duration duration) {
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(duration).count();
  return {static_cast<time_t>(micros / 1'000'000), static_cast<time_t>(micros % 1'000'000)};
}

}  // namespace

HttpTransport::HttpTransport(std::string url, HttpTransportOptions options)
    : baseUrl(std::move(url)) {
  try {
    client = std::make_unique<httplib::Client>(baseUrl);
  } catch (const std::exception& error) {
    // httplib refuses some URLs (an unknown scheme) by throwing; every request then fails.
    spdlog::error("backend URL \"{}\" is not usable: {}", baseUrl, error.what());
    // `client` stays null here, which Post checks before each use.
    return;
  }
  const auto [connectSeconds, connectMicros] = SecondsAndMicros(options.connectTimeout);
  const auto [readSeconds, readMicros] = SecondsAndMicros(options.readTimeout);
  client->set_connection_timeout(connectSeconds, connectMicros);
  client->set_read_timeout(readSeconds, readMicros);
  // Sending shares the read timeout; the options' connect timeout covers only the connection.
  client->set_write_timeout(readSeconds, readMicros);
  client->set_keep_alive(true);
  client->set_tcp_nodelay(true);
}

HttpTransport::~HttpTransport() = default;

template <typename T>
Result<T> HttpTransport::Post(std::string_view path, const std::string& ticket, const json& body) {
  if (!client || !client->is_valid()) {
    return Failure(ErrorCode::ServiceUnavailable,
                   fmt::format("The backend URL \"{}\" is not usable.", baseUrl));
  }
  httplib::Headers headers;
  // Without a ticket, as before the first login, the header is left out rather than sent with an
  // empty token.
  if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
  const httplib::Result answer =
      client->Post(std::string(path), headers, body.dump(), "application/json");
  // False only when no HTTP response came back, such as a refused connection or a timeout. An
  // error status like 500 is still an answer and goes on to ReadHttpAnswer.
  if (!answer) {
    return Failure(ErrorCode::ServiceUnavailable,
                   fmt::format("The backend at {} cannot be reached ({}).", baseUrl,
                               httplib::to_string(answer.error())));
  }
  return ReadHttpAnswer<T>(answer->status, answer->body);
}

BackendTransport::AnyResult HttpTransport::SendAny(const std::string& ticket,
                                                   const AnyRequest& request) {
  return std::visit(
      [&]<typename Request>(const Request& body) -> AnyResult {
        using Row = EndpointFor<Request>;
        // Index and answer type both come from `Request`, so the result lands in the alternative
        // the caller will read.
        constexpr std::size_t index = Endpoints::IndexOf<Request>();
        return AnyResult(std::in_place_index<index>,
                         Post<typename Row::Answer>(Row::kPath, ticket, ToJson(body)));
      },
      request);
}

}  // namespace handhold
