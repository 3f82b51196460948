#include "online/connection/backend_connection.h"

#include <thread>

#include "engine/core/engine.h"

namespace handhold {

BackendConnection::~BackendConnection() = default;

BackendConnection& BackendConnection::Of(engine::Engine& engine) {
  return engine.System<BackendConnection>();
}

void BackendConnection::Connect(const BackendClientConfig& config, bool answersEachTick) {
  lockstepClock_.reset();
  answersEachTick_ = answersEachTick;
  client_ = MakeBackendClient(config);
}

void BackendConnection::ConnectInLockstep(BackendClientConfig config, backend::TimePoint start) {
  lockstepStart_ = start;
  answersEachTick_ = true;
  lockstepClock_ = std::make_shared<backend::ManualClock>(start);
  config.backendUrl.clear();
  config.clock = lockstepClock_;
  client_ = MakeBackendClient(config);
}

void BackendConnection::BeginTick() {
  if (!client_) return;
  // Every request of the last tick is answered before this one starts; in lockstep the clock
  // moves on only then, so each request saw the time of the tick that sent it.
  if (answersEachTick_) client_->WaitForAnswers();
  if (lockstepClock_) {
    const auto ticks = static_cast<int64_t>(engine_.GetTime().TickCount());
    lockstepClock_->Set(lockstepStart_ + std::chrono::milliseconds(ticks * 1000 / 60));
  }
  client_->DeliverPending();
}

void BackendConnection::FinishInFlight(std::chrono::milliseconds limit) {
  if (!client_) return;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (client_->PendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
    if (client_->DeliverPending() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace handhold
