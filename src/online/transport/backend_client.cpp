/*
 * Requests and answers cross between two threads through two queues under one mutex. Enqueue adds
 * a task and wakes the worker, which sends it and queues a ready-made callback; DeliverPending
 * runs those callbacks on the caller's thread. `pending` covers a request from Enqueue until
 * DeliverPending takes its answer.
 */
#include "online/transport/backend_client.h"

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
  // Joined with the mutex released, because the worker must lock it to see `stopping`.
  worker.join();
}

std::string BackendClient::Ticket() const {
  std::lock_guard lock(mutex);
  return sessionTicket;
}

void BackendClient::KeepTicket(std::string ticket) {
  std::lock_guard lock(mutex);
  sessionTicket = std::move(ticket);
}

void BackendClient::Enqueue(Task task) {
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
    std::optional<BackendTransport::AnyResult> result;
    try {
      result.emplace(transport->SendRequest(Ticket(), task.request));
    } catch (const std::exception& error) {
      result.emplace(task.failure(error.what()));
    }
    // Runs on the worker, so a login's ticket is kept before the next request reads it, even if
    // its callback is still undelivered.
    std::function<void()> answer = task.finish(std::move(*result));
    {
      std::lock_guard lock(mutex);
      answers.push_back(std::move(answer));
    }
    answered.notify_all();
  }
}

int BackendClient::DeliverPending() {
  std::deque<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex);
    ready.swap(answers);
    pending -= static_cast<int>(ready.size());
  }
  // Run unlocked: a callback may call Send, which locks the same non-recursive mutex.
  for (auto& answer : ready) answer();
  return static_cast<int>(ready.size());
}

void BackendClient::WaitForAnswers() {
  std::unique_lock lock(mutex);
  answered.wait(lock, [&] { return stopping || static_cast<int>(answers.size()) == pending; });
}

int BackendClient::PendingCount() const {
  std::lock_guard lock(mutex);
  return pending;
}

}  // namespace handhold
