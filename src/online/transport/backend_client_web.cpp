// The browser's BackendClient: the page has one thread, so there is no worker. Requests go out one
// at a time, in order, through the transport's asynchronous call; each answer waits in the queue
// for DeliverPending() between ticks, as on desktops, and the next request goes out when the one
// before it is answered.
#include <spdlog/spdlog.h>

#include "online/transport/backend_client.h"

namespace handhold {

using namespace backend;

BackendClient::BackendClient(std::unique_ptr<BackendTransport> transport)
    : transport(std::move(transport)) {}

// The transport goes first (with this), and never answers once gone.
BackendClient::~BackendClient() = default;

std::string BackendClient::Ticket() const {
  return sessionTicket;
}

void BackendClient::KeepTicket(std::string ticket) {
  sessionTicket = std::move(ticket);
}

void BackendClient::Enqueue(Task task) {
  requests.push_back(std::move(task));
  ++pending;
  if (!sending) WorkerLoop();
}

// Sends the next request, if any and none is out.
void BackendClient::WorkerLoop() {
  if (sending || requests.empty()) return;
  sending = true;
  auto task = std::make_shared<Task>(std::move(requests.front()));
  requests.pop_front();
  transport->SendAnyAsync(Ticket(), task->request,
                          [this, task](BackendTransport::AnyResult result) {
                            answers.push_back(task->finish(std::move(result)));
                            sending = false;
                            WorkerLoop();
                          });
}

int BackendClient::DeliverPending() {
  std::deque<std::function<void()>> ready;
  ready.swap(answers);
  pending -= static_cast<int>(ready.size());
  for (auto& answer : ready) answer();
  return static_cast<int>(ready.size());
}

void BackendClient::WaitForAnswers() {
  // Nothing can wait in a page: answers arrive between its events. Lockstep runs are headless
  // desktop runs against the embedded service, which the browser build has not.
  if (pending != static_cast<int>(answers.size())) {
    spdlog::warn("BackendClient::WaitForAnswers cannot wait in the browser; answers come later");
  }
}

int BackendClient::PendingCount() const {
  return pending;
}

}  // namespace handhold
