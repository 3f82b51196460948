#include "online/transport/backend_client.h"

#include <exception>

#include <spdlog/spdlog.h>

namespace handhold {

using namespace backend;

BackendClient::BackendClient(std::unique_ptr<BackendTransport> transport)
    : transport(std::move(transport)), worker([this] { WorkerLoop(); }) {}

BackendClient::~BackendClient() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
    requests.clear();
  }
  wake.notify_all();
  worker.join();
}

std::string BackendClient::Ticket() const {
  std::lock_guard lock(mutex);
  return sessionTicket;
}

template <typename T, typename Call>
void BackendClient::Enqueue(Call call, Success<T> onSuccess, FailureHandler onFailure) {
  Task task = [call = std::move(call), onSuccess = std::move(onSuccess),
               onFailure = std::move(onFailure)](BackendTransport& t) -> std::function<void()> {
    std::optional<Result<T>> result;
    try {
      result.emplace(call(t));
    } catch (const std::exception& error) {
      // A transport must not throw; if one does, the game still gets an answer.
      result.emplace(Failure(ErrorCode::DownstreamServiceUnavailable,
                             std::string("The backend transport failed: ") + error.what()));
    }
    if (result->Ok()) {
      return [onSuccess, value = std::move(result->Value())] {
        if (onSuccess) onSuccess(value);
      };
    }
    return [onFailure, failure = result->Error()] {
      if (onFailure) onFailure(failure);
    };
  };
  {
    std::lock_guard lock(mutex);
    requests.push_back(std::move(task));
    ++pending;
  }
  wake.notify_one();
}

void BackendClient::WorkerLoop() {
  for (;;) {
    Task task;
    {
      std::unique_lock lock(mutex);
      wake.wait(lock, [&] { return stopping || !requests.empty(); });
      if (stopping) return;
      task = std::move(requests.front());
      requests.pop_front();
    }
    std::function<void()> answer = task(*transport);
    std::lock_guard lock(mutex);
    answers.push_back(std::move(answer));
  }
}

int BackendClient::DeliverPending() {
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex);
    ready.swap(answers);
    pending -= static_cast<int>(ready.size());
  }
  for (auto& answer : ready) answer();
  return static_cast<int>(ready.size());
}

int BackendClient::PendingCount() const {
  std::lock_guard lock(mutex);
  return pending;
}

void BackendClient::LoginWithCustomId(LoginRequest request, Success<LoginResult> onSuccess,
                                      FailureHandler onFailure) {
  Enqueue<LoginResult>(
      [this, request = std::move(request)](BackendTransport& t) {
        Result<LoginResult> result = t.LoginWithCustomId(request);
        if (result.Ok()) {
          std::lock_guard lock(mutex);
          sessionTicket = result.Value().sessionTicket;
        }
        return result;
      },
      std::move(onSuccess), std::move(onFailure));
}

void BackendClient::GetServerTime(Success<ServerTimeResult> onSuccess, FailureHandler onFailure) {
  Enqueue<ServerTimeResult>([this](BackendTransport& t) { return t.GetServerTime(Ticket()); },
                            std::move(onSuccess), std::move(onFailure));
}

void BackendClient::UpdatePlayerStatistics(UpdateStatisticsRequest request,
                                           Success<UpdateStatisticsResult> onSuccess,
                                           FailureHandler onFailure) {
  Enqueue<UpdateStatisticsResult>(
      [this, request = std::move(request)](BackendTransport& t) {
        return t.UpdatePlayerStatistics(Ticket(), request);
      },
      std::move(onSuccess), std::move(onFailure));
}

void BackendClient::GetLeaderboard(LeaderboardRequest request, Success<LeaderboardResult> onSuccess,
                                   FailureHandler onFailure) {
  Enqueue<LeaderboardResult>(
      [this, request = std::move(request)](BackendTransport& t) {
        return t.GetLeaderboard(Ticket(), request);
      },
      std::move(onSuccess), std::move(onFailure));
}

void BackendClient::GetLeaderboardAroundPlayer(LeaderboardAroundPlayerRequest request,
                                               Success<LeaderboardResult> onSuccess,
                                               FailureHandler onFailure) {
  Enqueue<LeaderboardResult>(
      [this, request = std::move(request)](BackendTransport& t) {
        return t.GetLeaderboardAroundPlayer(Ticket(), request);
      },
      std::move(onSuccess), std::move(onFailure));
}

void BackendClient::UpdateUserTitleDisplayName(UpdateDisplayNameRequest request,
                                               Success<UpdateDisplayNameResult> onSuccess,
                                               FailureHandler onFailure) {
  Enqueue<UpdateDisplayNameResult>(
      [this, request = std::move(request)](BackendTransport& t) {
        return t.UpdateUserTitleDisplayName(Ticket(), request);
      },
      std::move(onSuccess), std::move(onFailure));
}

void BackendClient::ExecuteFunction(ExecuteFunctionRequest request,
                                    Success<ExecuteFunctionResult> onSuccess,
                                    FailureHandler onFailure) {
  Enqueue<ExecuteFunctionResult>(
      [this, request = std::move(request)](BackendTransport& t) {
        return t.ExecuteFunction(Ticket(), request);
      },
      std::move(onSuccess), std::move(onFailure));
}

}  // namespace handhold
