#include "online/connection/backend_connection.h"

#include "engine/core/engine.h"

namespace handhold {

BackendConnection::~BackendConnection() = default;

BackendConnection& BackendConnection::Of(engine::Engine& engine) {
  return engine.System<BackendConnection>();
}

void BackendConnection::Connect(const BackendClientConfig& config) {
  client_ = MakeBackendClient(config);
}

void BackendConnection::BeginTick() {
  if (client_) client_->DeliverPending();
}

}  // namespace handhold
