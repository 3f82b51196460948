/*
 * Drives one connection as a chain of asynchronous steps: wait for bytes, read the header, read
 * the body, dispatch, write the answer, then wait again or close. The steps run on the
 * connection's network thread, so phase, buffer and parser need no lock; work on other threads
 * comes back by posting to it. Each pending operation holds a shared pointer to the session, which
 * is destroyed when the last one lets go. A request that breaks the limits or cannot be parsed
 * leaves the chain through Refuse and Drain.
 */
#include "backend/server/http_session.h"

#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <unistd.h>

#include "backend/protocol/json_codec.h"
#include "backend/server/http_router.h"
#include "backend/server/request_log.h"

namespace handhold::backend {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

double MillisSince(std::chrono::steady_clock::time_point started) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
      .count();
}

constexpr beast::string_view kRequestIdField = "X-Request-Id";

// The result points into the request and is valid only as long as it. A missing field gives an
// empty view.
template <typename Field>
std::string_view FieldOf(const http::request<http::string_body>& request, Field field) {
  const auto value = request[field];
  return {value.data(), value.size()};
}

}  // namespace

HttpSession::HttpSession(net::ip::tcp::socket socket, HttpServerShared& shared,
                         std::function<void(HttpSession*)> forget)
    : stream(std::move(socket)), shared(shared), forget(std::move(forget)) {
  // Counted here and given back in the destructor, which makes the count follow the session's
  // lifetime.
  ++shared.connections;
  beast::error_code error;
  const auto peer = stream.socket().remote_endpoint(error);
  // If the client has already gone, the lookup fails and the address stays as it was.
  if (!error) clientAddress = peer.address().to_string();
}

HttpSession::~HttpSession() {
  forget(this);
  --shared.connections;
}

void HttpSession::Start() {
  WaitForRequest();
}

void HttpSession::StopWhenIdle() {
  // A header still coming in is dropped too: it has not been answered and its client retries.
  if (phase == Phase::Idle || phase == Phase::Header) Close();
}

void HttpSession::WaitForRequest() {
  phase = Phase::Idle;
  // Catches a stop that came while the last answer was being written, and a new session that
  // starts after it.
  if (shared.stopping) return Close();
  // The next request may already be in the buffer (pipelined behind the last one).
  if (buffer.size() > 0) return ReadHeader();
  stream.expires_after(shared.options.idleTimeout);
  // Reads raw bytes instead of a header, so that the long idle limit covers the silence between
  // requests and the shorter header limit starts with the first byte.
  stream.async_read_some(buffer.prepare(4096),
                         [self = shared_from_this()](beast::error_code error, std::size_t bytes) {
                           self->buffer.commit(bytes);
                           if (error)
                             return self->Close();  // idle too long, or the client went away
                           self->ReadHeader();
                         });
}

void HttpSession::ReadHeader() {
  phase = Phase::Header;
  requestStarted = std::chrono::steady_clock::now();
  // A parser reads one message, so each request gets a new one. The buffer is kept, since it may
  // hold bytes of the next request.
  parser.emplace();
  parser->header_limit(static_cast<std::uint32_t>(shared.options.maxHeaderBytes));
  parser->body_limit(shared.options.maxBodyBytes);
  // The deadline runs from the request's first byte, so a header sent a byte at a time ends.
  stream.expires_after(shared.options.headerTimeout);
  http::async_read_header(
      stream, buffer, *parser,
      [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnHeader(error); });
}

void HttpSession::OnHeader(beast::error_code error) {
  // A Content-Length above the limit already fails here, before any of the body is read.
  if (error == http::error::body_limit) return Refuse(413, "The request body is too large.");
  if (error == http::error::header_limit) return Refuse(431, "The request header is too large.");
  // A timeout closes the socket: the client that dribbled its header gets nothing more.
  if (error == beast::error::timeout || error == http::error::end_of_stream ||
      error == net::error::operation_aborted || closed) {
    return Close();
  }
  if (error) return Refuse(400, "The request could not be read.");
  phase = Phase::Body;
  // The body gets its own full time, whatever the header used of its.
  stream.expires_after(shared.options.bodyTimeout);
  if (beast::iequals(parser->get()[http::field::expect], "100-continue")) {
    // The client holds the body back until it sees this line, so reading starts after the write.
    // The text is a constant and outlives the operation.
    net::async_write(stream, net::buffer(kContinue.data(), kContinue.size()),
                     [self = shared_from_this()](beast::error_code error, std::size_t) {
                       if (error) return self->Close();
                       self->ReadBody();
                     });
    return;
  }
  ReadBody();
}

void HttpSession::ReadBody() {
  // Continues with the same parser and buffer, because part of the body may have arrived together
  // with the header.
  http::async_read(
      stream, buffer, *parser,
      [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnBody(error); });
}

void HttpSession::OnBody(beast::error_code error) {
  // The limit holds for every framing: a chunked body stops being read once it passes it.
  if (error == http::error::body_limit) return Refuse(413, "The request body is too large.");
  if (error == beast::error::timeout || error == net::error::operation_aborted || closed) {
    return Close();
  }
  if (error) return Refuse(400, "The request could not be read.");
  // Release moves the finished message out of the parser, so the request no longer depends on it.
  Dispatch(parser->release());
}

void HttpSession::Dispatch(Request request) {
  phase = Phase::Working;
  // The call below is made of views into this request. On the heap with shared ownership, it stays
  // in place and alive while work on another thread reads it.
  auto held = std::make_shared<Request>(std::move(request));
  requestId = RequestIdFor(FieldOf(*held, kRequestIdField));
  const HttpCall call{std::string_view(held->method_string().data(), held->method_string().size()),
                      std::string_view(held->target().data(), held->target().size()),
                      FieldOf(*held, http::field::authorization),
                      held->body(),
                      clientAddress,
                      FieldOf(*held, http::field::origin),
                      FieldOf(*held, http::field::access_control_request_method),
                      FieldOf(*held, http::field::accept_encoding),
                      FieldOf(*held, http::field::if_none_match),
                      FieldOf(*held, http::field::if_modified_since)};
  // Kept in the session because SetHeader needs it when the answer is written, long after this
  // call for work that waits.
  requestOrigin = std::string(call.origin);
  // Preflights are the server's, not a handler's: they must look the same on every path.
  HttpWork work = call.method == "OPTIONS" && shared.cors.Enabled()
                      ? HttpWork::Answered(shared.cors.Preflight(call))
                      : shared.handler.Prepare(call);
  const bool keepAlive = held->keep_alive();
  // Work comes in three forms: an answer, a run function or a start function. A start function
  // skips this block, as its answer comes later by itself.
  if (!work.start) {
    if (work.answer || !work.mayWait) {
      // Refusals and reads from memory are answered here, on the network thread: a hand-off to a
      // worker and back would cost more than the work.
      HttpAnswer answer = work.answer ? std::move(*work.answer) : work.run();
      return Write(std::move(answer), keepAlive, std::string(call.method), std::string(call.target),
                   requestStarted);
    }
    // Wraps run as a start function, so that Start has one form to handle.
    work.start = [run = std::move(work.run)](HttpWork::Deliver deliver) { deliver(run()); };
  }
  Start(std::move(work), held, keepAlive);
}

void HttpSession::Start(HttpWork work, std::shared_ptr<Request> held, bool keepAlive) {
  // Held until the answer is back on the connection's thread, so the network threads wait for it
  // when the server stops.
  auto tracked = net::prefer(stream.get_executor(), net::execution::outstanding_work.tracked);
  // Holds the session and the request until the answer is delivered, so the views in the work stay
  // valid even if the client disconnects first.
  HttpWork::Deliver deliver = [self = shared_from_this(), held, keepAlive,
                               tracked = std::move(tracked)](HttpAnswer answer) mutable {
    // Deliver may be called from a worker or a writer thread, while Write touches the stream and
    // the phase; posting moves it back to the connection's thread.
    net::post(tracked, [self, held, answer = std::move(answer), keepAlive]() mutable {
      self->Write(std::move(answer), keepAlive, std::string(held->method_string()),
                  std::string(held->target()), self->requestStarted);
    });
  };
  // Work that does not wait starts on the network thread. This may be a write whose answer comes
  // from another thread later.
  if (!work.mayWait) return work.start(std::move(deliver));
  net::post(shared.workers,
            [start = std::move(work.start), deliver = std::move(deliver)]() mutable {
              start(std::move(deliver));
            });
}

template <typename Message>
void HttpSession::SetHeader(Message& message, const HttpAnswer& answer, bool keepAlive) const {
  message.keep_alive(keepAlive);
  if (!answer.contentType.empty()) {
    message.set(http::field::content_type,
                beast::string_view(answer.contentType.data(), answer.contentType.size()));
  }
  message.set(kRequestIdField, requestId);
  // Set replaces a field of the same name, so an answer's own header wins over the ones set above.
  for (const auto& [name, value] : answer.headers) {
    message.set(beast::string_view(name.data(), name.size()), value);
  }
  // After the answer's own: Vary lists every header the answer depends on, so it is added to.
  for (const auto& [name, value] : shared.cors.HeadersFor(requestOrigin)) {
    const beast::string_view field(name.data(), name.size());
    const auto already = message[field];
    // If the answer has Vary "Accept-Encoding" and the policy adds "Origin", the result is
    // "Accept-Encoding, Origin". Other fields are replaced by the policy's value.
    const bool merge = name == "Vary" && !already.empty();
    message.set(field, merge ? std::string(already) + ", " + value : value);
  }
}

template <typename Body>
void HttpSession::Send(std::shared_ptr<http::response<Body>> message, bool keepAlive) {
  // async_write keeps just a reference to the message, so the session owns it until the write
  // ends.
  response = message;
  stream.expires_after(shared.options.writeTimeout);
  http::async_write(stream, *message,
                    [self = shared_from_this(), keepAlive](beast::error_code error, std::size_t) {
                      self->response.reset();
                      // After a failed write the client may have part of an answer, so the
                      // connection cannot carry another one.
                      if (error || !keepAlive) return self->Close();
                      self->WaitForRequest();
                    });
}

void HttpSession::Write(HttpAnswer answer, bool keepAlive, std::string method, std::string target,
                        std::chrono::steady_clock::time_point started) {
  phase = Phase::Writing;
  // The connection may have closed while the work ran. Its answer is dropped here, before the log
  // and the metrics.
  if (closed) return;
  // Once the server is stopping, this answer is the connection's last, and its header tells the
  // client so.
  keepAlive = keepAlive && !shared.stopping;
  const auto status = static_cast<http::status>(answer.status);
  // Logged before the answer leaves, so the line is there once the client has its answer.
  const double millis = MillisSince(started);
  LogRequest({method, target, answer.status, answer.code, millis, clientAddress, requestId},
             shared.options.logRequestsAtDebug ? spdlog::level::debug : spdlog::level::info);
  if (shared.metrics) {
    // The metrics take seconds and the log milliseconds: 250 ms is recorded as 0.25.
    shared.metrics->Record(answer.endpoint, target, answer.status, answer.code, millis / 1000);
  }
  // No body on HEAD, nor on the statuses that never have one.
  const bool bodyless = answer.headOnly || answer.status == 204 || answer.status == 304;
  if (answer.file && !bodyless) {
    beast::file file;
    // The file object closes the descriptor it is given, and OpenFile closes its own. The
    // duplicate gives each one a descriptor to close.
    file.native_handle(::dup(answer.file->descriptor));
    auto message = std::make_shared<http::response<http::file_body>>(status, 11);
    beast::error_code error;
    message->body().reset(std::move(file), error);
    if (!error) {
      SetHeader(*message, answer, keepAlive);
      // Sets Content-Length from the body's size, so it must come after the body is in place.
      message->prepare_payload();
      return Send(std::move(message), keepAlive);
    }
    spdlog::warn("cannot send a file: {}", error.message());
    auto failed =
        std::make_shared<http::response<http::empty_body>>(http::status::internal_server_error, 11);
    failed->keep_alive(false);
    // A length of 0 tells the client that no body follows.
    failed->content_length(0);
    return Send(std::move(failed), false);
  }
  if (bodyless) {
    auto message = std::make_shared<http::response<http::empty_body>>(status, 11);
    SetHeader(*message, answer, keepAlive);
    // HEAD reports the length GET would send, from the file if there is one, else from the text. A
    // 204 or 304 gets no Content-Length.
    if (answer.status != 204 && answer.status != 304) {
      message->content_length(answer.file ? answer.file->size : answer.body.size());
    }
    return Send(std::move(message), keepAlive);
  }
  auto message = std::make_shared<Response>(status, 11);
  SetHeader(*message, answer, keepAlive);
  // Moved after SetHeader, which still reads the answer's other fields.
  message->body() = std::move(answer.body);
  message->prepare_payload();
  Send(std::move(message), keepAlive);
}

// Answers a request that never reached the handler. The connection always ends afterwards: with
// the request not read to its end, the start of the next one is unknown.
void HttpSession::Refuse(int status, const std::string& message) {
  phase = Phase::Writing;
  const HttpAnswer answer =
      HttpRouter::FailureAnswer(status, Failure(ErrorCode::InvalidRequest, message));
  // A header that was not read to its end has no reliable method or target, so the log shows "-"
  // for both.
  const std::string method = parser && parser->is_header_done()
                                 ? std::string(parser->get().method_string())
                                 : std::string("-");
  const std::string target =
      parser && parser->is_header_done() ? std::string(parser->get().target()) : std::string("-");
  const bool headerRead = parser && parser->is_header_done();
  requestId =
      RequestIdFor(headerRead ? FieldOf(parser->get(), kRequestIdField) : std::string_view());
  // A browser shows the page the refusal only with the CORS header of its origin.
  requestOrigin = headerRead ? std::string(FieldOf(parser->get(), http::field::origin)) : "";
  auto refusal = std::make_shared<Response>(static_cast<http::status>(status), 11);
  SetHeader(*refusal, answer, false);
  refusal->body() = answer.body;
  refusal->prepare_payload();
  response = refusal;
  // Replaces what is left of the reading deadline, which could otherwise cut the refusal short.
  stream.expires_after(shared.options.writeTimeout);
  const double millis = MillisSince(requestStarted);
  LogRequest({method, target, status, answer.code, millis, clientAddress, requestId},
             spdlog::level::info);
  if (shared.metrics) shared.metrics->Record({}, target, status, answer.code, millis / 1000);
  http::async_write(stream, *refusal,
                    [self = shared_from_this(), refusal](beast::error_code error, std::size_t) {
                      if (error) return self->Close();
                      // Stop sending, then read and drop what the client still sends for a moment:
                      // closing with unread data would reset the connection and could lose the
                      // answer on its way.
                      beast::error_code ignored;
                      // Shuts down just the sending side: the client sees the end of the answer,
                      // while its remaining bytes can still be received.
                      self->stream.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
                      self->Drain();
                    });
}

void HttpSession::Drain() {
  // Each read gets a new 500 ms, so the time limit alone would not stop a client that keeps
  // sending; the count of reads below does.
  stream.expires_after(std::chrono::milliseconds(500));
  // The bytes are never committed, and clearing drops what was left over, so the buffer does not
  // grow while draining.
  buffer.clear();
  stream.async_read_some(buffer.prepare(16384),
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                           // The end of the client's data arrives as an error too, and is the
                           // usual way out. Otherwise the session closes once the count passes 64,
                           // which at 16384 bytes a read is about 1 MiB.
                           if (error || ++self->drainedReads > 64) return self->Close();
                           self->Drain();
                         });
}

void HttpSession::Close() {
  // Several paths may close the same session. Closing the stream also cancels its pending
  // operations, whose handlers call Close again and return here.
  if (closed) return;
  closed = true;
  beast::error_code ignored;
  // Errors are ignored, since the client may have disconnected already and the stream is closed
  // either way.
  stream.socket().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
  stream.close();
}

}  // namespace handhold::backend
