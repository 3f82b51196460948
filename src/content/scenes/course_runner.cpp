/*
 * Rolls a boulder along a course again and again while the camera tracks it. Update moves the
 * boulder to finishX, then a routine rests and asks the camera to reset its zoom; the zoom event
 * starts the position reset, and the position event starts the next roll. The rolling and
 * returning flags mark which half of the cycle is running.
 */
#include "content/scenes/course_runner.h"

#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "scenery/scroll_and_zoom_camera.h"

namespace handhold {

void CourseRunner::Start() {
  if (ScrollAndZoomCamera* camera = rig.Get()) {
    camera->CameraZoomHasReset.Subscribe(this, &CourseRunner::OnZoomReset);
    camera->CameraPositionHasReset.Subscribe(this, &CourseRunner::OnPositionReset);
    camera->SetGoalLocation(goal.Get());
  }
  StartRoll();
}

void CourseRunner::StartRoll() {
  engine::SceneObject* ball = boulder.Get();
  ScrollAndZoomCamera* camera = rig.Get();
  if (ball == nullptr || camera == nullptr) return;
  const engine::Vec3 p = ball->GetTransform().Position();
  ball->GetTransform().SetPosition({startX, p.y, p.z});
  camera->TrackObject(ball);
  camera->trackedObjectMoving = true;
  rolling = true;
}

void CourseRunner::Update() {
  HandleScrolling();
  engine::SceneObject* ball = boulder.Get();
  ScrollAndZoomCamera* camera = rig.Get();
  if (!rolling || ball == nullptr || camera == nullptr) return;
  engine::Transform& t = ball->GetTransform();
  const float step = rollSpeed * GetTime().DeltaTime();
  const engine::Vec3 p = t.Position();
  // Clamped so that the boulder stops exactly at finishX, and the turn below uses the shortened
  // distance. From 9.9 with a step of 0.3 and a finish of 10, it moves 0.1.
  const float x = p.x + step >= finishX ? finishX : p.x + step;
  t.SetPosition({x, p.y, p.z});
  // Turns as far as it rolls, clockwise going right.
  const float degrees = (x - p.x) / boulderRadius * 180.0f / std::numbers::pi_v<float>;
  t.SetLocalRotation(t.LocalRotation() - degrees);
  if (x >= finishX) {
    rolling = false;
    camera->trackedObjectMoving = false;
    returning = true;
    StartRoutine(RestThenReturn());
  }
}

void CourseRunner::HandleScrolling() {
  ScrollAndZoomCamera* camera = rig.Get();
  if (camera == nullptr) return;
  const engine::Input& input = GetEngine().System<engine::Input>();
  float move = 0;
  if (input.GetKey(engine::Key::Left)) move -= scrollKeySpeed * GetTime().UnscaledDeltaTime();
  if (input.GetKey(engine::Key::Right)) move += scrollKeySpeed * GetTime().UnscaledDeltaTime();
  const engine::Camera* view = engine::Camera::Main(GetEngine());
  if (view != nullptr && input.TouchCount() > 0) {
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase == engine::TouchPhase::Moved && touch.deltaPosition.x != 0) {
      // Dragging the course: it follows the finger, so the view moves the other way.
      const float unitsPerPixel =
          2 * view->orthographicSize / static_cast<float>(view->View().ViewportHeight());
      // The view's height is twice orthographicSize, so with a size of 5 on 1000 pixels, a drag of
      // 50 pixels to the right gives 50 * 0.01 = 0.5 units to the left.
      move -= touch.deltaPosition.x * unitsPerPixel;
    }
  }
  if (move != 0) camera->ManuallyMoveCamera(move);
}

engine::Routine CourseRunner::RestThenReturn() {
  co_await engine::WaitSeconds{restSeconds};
  if (ScrollAndZoomCamera* camera = rig.Get()) camera->ResetZoom(false);
}

void CourseRunner::OnZoomReset() {
  // Zoom resets that happen outside the return are ignored, so they cannot send the camera back
  // mid-roll.
  if (!returning) return;
  if (ScrollAndZoomCamera* camera = rig.Get()) camera->ResetToStart(false);
}

void CourseRunner::OnPositionReset() {
  if (!returning) return;
  // Cleared before StartRoll, so a position reset during the new roll is neither counted nor
  // starts another.
  returning = false;
  ++rollsFinished;
  StartRoll();
}

}  // namespace handhold
