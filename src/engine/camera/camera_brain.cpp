/*
 * Chooses a virtual camera from the engine's registry, runs its pipeline and copies the result to
 * the camera object. The choice is made afresh on each late update, and lastLive holds the
 * previous one so that a change is recognised as a cut.
 */
#include "engine/camera/camera_brain.h"

#include "engine/core/engine.h"
#include "engine/core/live_registry.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
  const auto* registry = LiveRegistry<VirtualCamera>::Find(GetEngine());
  if (registry == nullptr) return nullptr;
  VirtualCamera* best = nullptr;
  for (VirtualCamera* candidate : registry->Live()) {
    // Stays registered until the sweep disables it, so it has to be skipped here.
    if (candidate->IsDestroyRequested()) continue;
    // With priorities 10, 20, 20 and activation orders 3, 1, 2, the third camera wins.
    if (!best || candidate->priority > best->priority ||
        (candidate->priority == best->priority &&
         candidate->ActivationOrder() > best->ActivationOrder())) {
      best = candidate;
    }
  }
  return best;
}

VirtualCamera* CameraBrain::LiveVirtualCamera(const Engine& engine) {
  Camera* main = Camera::Main(engine);
  if (!main) return nullptr;
  CameraBrain* brain = main->GetObject().GetComponent<CameraBrain>();
  return brain && brain->IsActiveAndEnabled() ? brain->ActiveVirtualCamera() : nullptr;
}

void CameraBrain::LateUpdate() {
  VirtualCamera* live = ActiveVirtualCamera();
  if (!live) return;
  // A cut to another virtual camera starts it where it wants to be, not damped from afar.
  if (lastLive.Get() != live) live->Snap();
  lastLive = Ref<VirtualCamera>(live);
  live->UpdateCameraState(GetTime().DeltaTime());
  const CameraState& state = live->State();
  // Includes the shake, unlike the position the virtual camera gives its own object.
  GetTransform().SetPosition(state.FinalPosition());
  if (Camera* camera = GetObject().GetComponent<Camera>()) {
    camera->orthographicSize = state.orthographicSize;
  }
}

}  // namespace engine
