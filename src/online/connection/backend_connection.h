// BackendConnection: the game's link to the backend, as an engine system. It owns the backend
// client the command line chose (embedded, or HTTP with --backend) and hands its answers to the
// game at the start of every tick, on the main thread, so no callback ever runs inside a hook or on
// the worker thread. The online screens reach the client through BackendConnection::Of(engine).
//
// Headless runs against the embedded service go in lockstep: the service's clock reads the run's
// start plus ticks / 60, and every answer is delivered at the start of the tick after its request,
// so a script meets midnight, and its answers, on the same tick every time. Headless runs against
// a backend over HTTP keep real time but still take every answer at the start of the tick after
// its request: ticks run far faster than a network answers, and a script must find its screens.
#pragma once

#include <chrono>
#include <memory>

#include "backend/service/clock.h"
#include "engine/core/engine_system.h"
#include "online/transport/backend_client.h"
#include "online/transport/backend_client_factory.h"

namespace engine {
class Engine;
}

namespace handhold {

class BackendConnection : public engine::EngineSystem {
 public:
  explicit BackendConnection(engine::Engine& engine) : engine_(engine) {}
  ~BackendConnection() override;

  static BackendConnection& Of(engine::Engine& engine);

  // Builds the client; the embedded service opens its storage only with the first request.
  // `answersEachTick`: every request of a tick is answered before the next tick starts.
  void Connect(const BackendClientConfig& config, bool answersEachTick = false);
  // Builds the embedded client in lockstep with the ticks, its clock starting at `start`.
  void ConnectInLockstep(BackendClientConfig config, backend::TimePoint start);
  // Replaces the client (tests hand in their own).
  void Use(std::unique_ptr<BackendClient> client) { client_ = std::move(client); }
  // Nullptr until connected.
  BackendClient* Client() const { return client_.get(); }

  void BeginTick() override;
  // At quit: delivers the answers of requests still in flight for up to `limit`, so a score
  // sent just before the end is not lost unanswered (its chained requests included).
  void FinishInFlight(std::chrono::milliseconds limit);

 private:
  engine::Engine& engine_;
  std::unique_ptr<BackendClient> client_;
  bool answersEachTick_ = false;
  // Set in lockstep only.
  std::shared_ptr<backend::ManualClock> lockstepClock_;
  backend::TimePoint lockstepStart_;
};

}  // namespace handhold
