// The game's asynchronous backend client. Requests are queued and sent in order by one worker
// thread through a transport (in the browser, one at a time through the transport's asynchronous
// call, backend_client_web.cpp); answers and failures wait in a queue until the game calls
// DeliverPending() between ticks, so every callback runs on the main thread. The client keeps the
// session ticket of the last login itself. Knows nothing of the engine.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>

#include "online/transport/backend_transport.h"

namespace handhold {

using backend::BackendFailure;

class BackendClient {
 public:
  template <typename T>
  using Success = std::function<void(const T&)>;
  using FailureHandler = std::function<void(const BackendFailure&)>;

  explicit BackendClient(std::unique_ptr<BackendTransport> transport);
  // Waits for the request being sent, if any; callbacks not yet delivered are dropped.
  ~BackendClient();
  BackendClient(const BackendClient&) = delete;
  BackendClient& operator=(const BackendClient&) = delete;

  // Queues one request of any endpoint (its type names it: backend::LoginRequest, ...). A
  // successful login replaces the session ticket used by every later request.
  template <typename Request>
  void Send(Request request, Success<backend::AnswerOf<Request>> onSuccess,
            FailureHandler onFailure);

  // Runs the callbacks of the answers that have arrived, oldest first, on the calling thread.
  // Callbacks may send new requests. Returns how many ran.
  int DeliverPending();
  // Requests sent or queued whose callbacks have not run yet.
  int PendingCount() const;
  // Blocks until every request sent so far has its answer waiting (for lockstep runs against an
  // in-process service, never against a network).
  void WaitForAnswers();

 private:
  // One request, and what turns its answer into the callback to deliver.
  struct Task {
    BackendTransport::AnyRequest request;
    std::function<std::function<void()>(BackendTransport::AnyResult)> finish;
    // The answer of a transport that threw instead of answering.
    std::function<BackendTransport::AnyResult(const std::string& why)> failure;
  };

  void Enqueue(Task task);
  void WorkerLoop();
  std::string Ticket() const;
  void KeepTicket(std::string ticket);

  std::unique_ptr<BackendTransport> transport;
  mutable std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable answered;
  std::deque<Task> requests;
  std::deque<std::function<void()>> answers;
  std::string sessionTicket;
  int pending = 0;
  bool stopping = false;
  bool sending = false;  // the browser's: a request is out
  std::thread worker;
};

template <typename Request>
void BackendClient::Send(Request request, Success<backend::AnswerOf<Request>> onSuccess,
                         FailureHandler onFailure) {
  using Answer = backend::AnswerOf<Request>;
  using AnyResult = BackendTransport::AnyResult;
  constexpr std::size_t index = backend::Endpoints::IndexOf<Request>();
  Task task;
  task.request = BackendTransport::AnyRequest(std::in_place_index<index>, std::move(request));
  task.finish = [this, onSuccess = std::move(onSuccess),
                 onFailure = std::move(onFailure)](AnyResult any) -> std::function<void()> {
    Result<Answer> result = std::get<index>(std::move(any));
    if (result.Ok()) {
      if constexpr (std::is_same_v<Answer, backend::LoginResult>) {
        KeepTicket(result.Value().sessionTicket);
      }
      return [onSuccess, value = std::move(result.Value())] {
        if (onSuccess) onSuccess(value);
      };
    }
    return [onFailure, failure = result.Error()] {
      if (onFailure) onFailure(failure);
    };
  };
  task.failure = [](const std::string& why) {
    // A transport must not throw; if one does, the game still gets an answer.
    return AnyResult(std::in_place_index<index>,
                     backend::Failure(backend::ErrorCode::DownstreamServiceUnavailable,
                                      "The backend transport failed: " + why));
  };
  Enqueue(std::move(task));
}

}  // namespace handhold
