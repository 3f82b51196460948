// The game's asynchronous backend client. Requests are queued and sent in order by one worker
// thread through a transport; answers and failures wait in a queue until the game calls
// DeliverPending() between ticks, so every callback runs on the main thread. The client keeps the
// session ticket of the last login itself. Knows nothing of the engine.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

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

  // A successful login replaces the session ticket used by every later request.
  void LoginWithCustomId(backend::LoginRequest request, Success<backend::LoginResult> onSuccess,
                         FailureHandler onFailure);
  void GetServerTime(Success<backend::ServerTimeResult> onSuccess, FailureHandler onFailure);
  void UpdatePlayerStatistics(backend::UpdateStatisticsRequest request,
                              Success<backend::UpdateStatisticsResult> onSuccess,
                              FailureHandler onFailure);
  void GetLeaderboard(backend::LeaderboardRequest request,
                      Success<backend::LeaderboardResult> onSuccess, FailureHandler onFailure);
  void GetLeaderboardAroundPlayer(backend::LeaderboardAroundPlayerRequest request,
                                  Success<backend::LeaderboardResult> onSuccess,
                                  FailureHandler onFailure);
  void UpdateUserTitleDisplayName(backend::UpdateDisplayNameRequest request,
                                  Success<backend::UpdateDisplayNameResult> onSuccess,
                                  FailureHandler onFailure);
  void ExecuteFunction(backend::ExecuteFunctionRequest request,
                       Success<backend::ExecuteFunctionResult> onSuccess, FailureHandler onFailure);

  // Runs the callbacks of the answers that have arrived, oldest first, on the calling thread.
  // Callbacks may send new requests. Returns how many ran.
  int DeliverPending();
  // Requests sent or queued whose callbacks have not run yet.
  int PendingCount() const;

 private:
  using Task = std::function<std::function<void()>(BackendTransport&)>;

  template <typename T, typename Call>
  void Enqueue(Call call, Success<T> onSuccess, FailureHandler onFailure);
  void WorkerLoop();
  std::string Ticket() const;

  std::unique_ptr<BackendTransport> transport;
  mutable std::mutex mutex;
  std::condition_variable wake;
  std::deque<Task> requests;
  std::deque<std::function<void()>> answers;
  std::string sessionTicket;
  int pending = 0;
  bool stopping = false;
  std::thread worker;
};

}  // namespace handhold
