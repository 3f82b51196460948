// BackendConnection: the game's link to the backend, as an engine system. It owns the backend
// client the command line chose (embedded, or HTTP with --backend) and hands its answers to the
// game at the start of every tick, on the main thread, so no callback ever runs inside a hook or on
// the worker thread. The online screens reach the client through BackendConnection::Of(engine).
#pragma once

#include <memory>

#include "engine/core/engine_system.h"
#include "online/transport/backend_client.h"
#include "online/transport/backend_client_factory.h"

namespace engine {
class Engine;
}

namespace handhold {

class BackendConnection : public engine::EngineSystem {
 public:
  explicit BackendConnection(engine::Engine&) {}
  ~BackendConnection() override;

  static BackendConnection& Of(engine::Engine& engine);

  // Builds the client; the embedded service opens its storage only with the first request.
  void Connect(const BackendClientConfig& config);
  // Replaces the client (tests hand in their own).
  void Use(std::unique_ptr<BackendClient> client) { client_ = std::move(client); }
  // Nullptr until connected.
  BackendClient* Client() const { return client_.get(); }

  void BeginTick() override;

 private:
  std::unique_ptr<BackendClient> client_;
};

}  // namespace handhold
