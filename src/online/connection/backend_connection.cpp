#include "online/connection/backend_connection.h"

#include "engine/core/engine.h"

namespace handhold {

BackendConnection::~BackendConnection() = default;

BackendConnection& BackendConnection::Of(engine::Engine& engine) {
  return engine.System<BackendConnection>();
}

void BackendConnection::Connect(const BackendClientConfig& config) {
  lockstepClock_.reset();
  client_ = MakeBackendClient(config);
}

void BackendConnection::ConnectInLockstep(BackendClientConfig config, backend::TimePoint start) {
  lockstepStart_ = start;
  lockstepClock_ = std::make_shared<backend::ManualClock>(start);
  config.backendUrl.clear();
  config.clock = lockstepClock_;
  client_ = MakeBackendClient(config);
}

void BackendConnection::BeginTick() {
  if (!client_) return;
  if (lockstepClock_) {
    // Every request of the last tick is answered before this one starts; the clock moves on
    // only then, so each request saw the time of the tick that sent it.
    client_->WaitForAnswers();
    const auto ticks = static_cast<int64_t>(engine_.GetTime().TickCount());
    lockstepClock_->Set(lockstepStart_ + std::chrono::milliseconds(ticks * 1000 / 60));
  }
  client_->DeliverPending();
}

}  // namespace handhold
