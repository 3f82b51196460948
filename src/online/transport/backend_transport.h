// How the game's backend client reaches a backend: one blocking call per request, made on the
// client's worker thread, or, in the browser, where the page has one thread and nothing may block,
// one call that answers later (SendAnyAsync). Three transports implement it: the service
// in-process (embedded), JSON over HTTP, and JSON over the browser's fetch. Requests name their
// endpoint by their type (the backend's endpoint table), so a new endpoint needs nothing here. A
// transport never throws and never waits without bound: every problem is a failure.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "backend/protocol/messages.h"
#include "backend/protocol/result.h"
#include "backend/service/endpoint_table.h"

namespace handhold {

using backend::Result;

class BackendTransport {
 public:
  using AnyRequest = backend::Endpoints::AnyRequest;
  using AnyResult = backend::Endpoints::AnyResult;

  virtual ~BackendTransport() = default;

  // Sends one request with the session ticket (ignored by the login).
  template <typename Request>
  Result<backend::AnswerOf<Request>> Send(const std::string& ticket, const Request& request) {
    constexpr std::size_t index = backend::Endpoints::IndexOf<Request>();
    AnyResult result = SendAny(ticket, AnyRequest(std::in_place_index<index>, request));
    return std::get<index>(std::move(result));
  }
  // Sends one request of any endpoint; the blocking form, for the client's worker thread.
  AnyResult SendRequest(const std::string& ticket, const AnyRequest& request) {
    return SendAny(ticket, request);
  }
  // Sends one request and calls `done` with its answer later, on the same thread, between the
  // page's events. `done` is never called once the transport is gone. By default the blocking
  // call answers at once.
  virtual void SendAnyAsync(const std::string& ticket, const AnyRequest& request,
                            std::function<void(AnyResult)> done) {
    done(SendAny(ticket, request));
  }

 protected:
  // Answers `request` with the result alternative of the request's endpoint.
  virtual AnyResult SendAny(const std::string& ticket, const AnyRequest& request) = 0;
};

}  // namespace handhold
