/*
 * Moves the rig and the camera's zoom once per fixed step. Public calls mostly set goals and
 * flags; FixedUpdate then advances a return to the start, the automatic zoom, a timed zoom and the
 * tracking, in that order. Tracking comes last so that it works with the zoom just set, and it
 * waits while a return runs or a manual scroll holds it off. The zoom is applied through
 * CameraScript, whose widths in turn give the limits the rig is clamped to.
 */
#include "scenery/scroll_and_zoom_camera.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "core/simple_timer.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "scenery/camera_script.h"

namespace handhold {

bool ScrollAndZoomCamera::zoomAsTrackedApproachesGoal = true;

namespace {
constexpr float kArrivedDistance = 0.1f;
constexpr float kInstantResetSeconds = 0.01f;
constexpr float kResetSeconds = 0.5f;
// A scroll from a zoomed view zooms back out over (zoom - this) seconds.
constexpr float kScrollZoomOutLead = 0.25f;
}  // namespace

// The timer is created here and not started; ManuallyMoveCamera starts it, and its completion
// clears manuallyOverridden through ResumeTracking.
void ScrollAndZoomCamera::Awake() {
  SimpleTimer& timer = GetObject().AddComponent<SimpleTimer>();
  timer.SetTimer(timeToResumeTracking, false, false);
  timer.TimerComplete.Subscribe(this, &ScrollAndZoomCamera::ResumeTracking);
  trackingOverridenTimer = &timer;
  if (!cameraRef) spdlog::error("ScrollAndZoomCamera lacks cameraRef; set it to the game camera");
}

void ScrollAndZoomCamera::SetRigXY(float x, float y) {
  const engine::Vec3 p = GetTransform().Position();
  GetTransform().SetPosition({x, y, p.z});
}

// The limits depend on the current zoom, so this must run after SetZoom and before a clamp.
// Without a camera the last limits stay in force.
void ScrollAndZoomCamera::RecomputeBounds() {
  const CameraScript* camera = cameraRef.Get();
  if (camera == nullptr) return;
  const ScrollBounds bounds = ComputeScrollBounds(camera->GetBaseWidth(), camera->GetCurrentWidth(),
                                                  courseLength, camera->GetZoomedYDif());
  leftPosBound = bounds.left;
  rightPosBound = bounds.right;
  yMin = bounds.yMin;
  yMax = bounds.yMax;
}

void ScrollAndZoomCamera::ClampPosition() {
  const engine::Vec3 p = GetTransform().Position();
  SetRigXY(ClampToBounds(p.x, leftPosBound, rightPosBound), ClampToBounds(p.y, yMin, yMax));
}

void ScrollAndZoomCamera::FixedUpdate() {
  const float dt = GetTime().FixedDeltaTime();
  StepReturnToStart(dt);
  StepAutomaticZoom();
  StepZoomAnimation(dt);
  if (!resetingCameraPosition && trackingObject && !manuallyOverridden && trackedTransform) {
    FocusOnTrackedObject();
  }
}

// Glides in a straight line at kReturnSpeed: with a 0.02 s step that is 2 units a step, so a gap
// of 30 takes 15 steps. The step that lands on the goal raises nothing; the next one finds the rig
// there and announces it.
void ScrollAndZoomCamera::StepReturnToStart(float dt) {
  if (!resetingCameraPosition) return;
  const engine::Vec3 p = GetTransform().Position();
  if (std::fabs(p.x - goalPosition.x) <= kArrivedDistance) {
    GetTransform().SetPosition(goalPosition);
    // Cleared before the event, so a handler that starts another return does not have its flag
    // wiped.
    resetingCameraPosition = false;
    CameraPositionHasReset.Raise();
    return;
  }
  const engine::Vec3 gap = goalPosition - p;
  const float length = std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z);
  const float step = kReturnSpeed * dt;
  GetTransform().SetPosition(length <= step ? goalPosition : p + gap * (step / length));
}

void ScrollAndZoomCamera::StepAutomaticZoom() {
  if (manuallyOverridden || !zoomAsTrackedApproachesGoal || !trackedTransform || !goalTransform) {
    return;
  }
  const engine::Vec3 tracked = trackedTransform->GetTransform().Position();
  const engine::Vec3 goal = goalTransform->GetTransform().Position();
  const float dx = goal.x - tracked.x;
  const float dy = goal.y - tracked.y;
  const float distance = std::sqrt(dx * dx + dy * dy);
  // With the default 5 units, a distance of 3 gives a scaler of 0.6 and a zoom goal of 3 x 0.6 =
  // 1.8, while a distance of 2 gives the full 3.
  if (distance < distanceToBeginZoom && trackedObjectMoving) {
    ZoomBasedOnScaler(kMaxAutoZoom, ApproachScaler(distance, distanceToBeginZoom));
  }
}

void ScrollAndZoomCamera::StepZoomAnimation(float dt) {
  if (!currentlyZooming) return;
  if (currentCameraZoom != zoomTarget) {
    elapsedZoomTime += dt;
    currentCameraZoom = ZoomAt(startingCameraZoom, zoomTarget, elapsedZoomTime, zoomDuration);
    if (CameraScript* camera = cameraRef.Get()) camera->SetZoom(currentCameraZoom);
    RecomputeBounds();
    ClampPosition();
  }
  // The exact comparison works because ZoomAt returns the target itself once the time is up. Both
  // flags are cleared before the event, so a handler can start the next zoom.
  if (currentCameraZoom == zoomTarget) {
    currentlyZooming = false;
    const bool announce = resetingCameraZoom;
    resetingCameraZoom = false;
    if (announce) CameraZoomHasReset.Raise();
  }
}

// Starts from the zoom the camera has now, so replacing a running animation causes no jump.
// StepZoomAnimation does the actual zooming from the next fixed step on.
void ScrollAndZoomCamera::ZoomOverTime(float _zoomTarget, float _durationOfZoom) {
  const CameraScript* camera = cameraRef.Get();
  startingCameraZoom = camera != nullptr ? camera->GetCurrentZoom() : currentCameraZoom;
  currentCameraZoom = startingCameraZoom;
  zoomTarget = _zoomTarget;
  // A zero or negative length (a scroll from just above zoom 1) would make the blend run away.
  zoomDuration = std::max(_durationOfZoom, kMinZoomDuration);
  elapsedZoomTime = 0;
  currentlyZooming = true;
}

// Steps by FixedDeltaTime, so it belongs in the fixed step. At zoomSpeed 1 and 0.02 s a step,
// going from 1 to 1.8 takes about 40 steps.
void ScrollAndZoomCamera::ZoomBasedOnScaler(float maxZoom, float currentScalerValue) {
  CameraScript* camera = cameraRef.Get();
  const float from = camera != nullptr ? camera->GetCurrentZoom() : currentCameraZoom;
  currentCameraZoom =
      ScalerZoomStep(from, maxZoom, currentScalerValue, zoomSpeed * GetTime().FixedDeltaTime());
  if (camera != nullptr) camera->SetZoom(currentCameraZoom);
}

// At zoom 1 the event is raised before this returns, so subscribe first. Otherwise even an instant
// reset runs as a 0.01 s animation and the event comes from a later fixed step.
void ScrollAndZoomCamera::ResetZoom(bool instant) {
  if (currentCameraZoom == 1) {
    CameraZoomHasReset.Raise();
    return;
  }
  resetingCameraZoom = true;
  ZoomOverTime(1, instant ? kInstantResetSeconds : kResetSeconds);
}

void ScrollAndZoomCamera::TrackObject(engine::SceneObject* transformOfTrackedObject) {
  trackedTransform = transformOfTrackedObject;
  trackingObject = true;
}

void ScrollAndZoomCamera::SetCourseLength(float _courseLength) {
  courseLength = _courseLength;
  if (const CameraScript* camera = cameraRef.Get()) {
    // Holds until the next RecomputeBounds, which derives the right limit from the current width
    // instead.
    rightPosBound = _courseLength - camera->playAreaWidth;
  }
}

// Already at the start, or jumping there, it raises the event before returning. The glide raises
// it later and turns tracking off, which stays off until TrackObject is called.
void ScrollAndZoomCamera::ResetToStart(bool instant) {
  const engine::Vec3 p = GetTransform().Position();
  if (p.x == 0 && p.y == 0) {
    CameraPositionHasReset.Raise();
    return;
  }
  if (instant) {
    SetRigXY(0, 0);
    CameraPositionHasReset.Raise();
    return;
  }
  StopTrackingObject();
  goalPosition = {0, 0, p.z};
  resetingCameraPosition = true;
}

void ScrollAndZoomCamera::ManuallyMoveCamera(float moveDirection) {
  const CameraScript* camera = cameraRef.Get();
  const float zoom = camera != nullptr ? camera->GetCurrentZoom() : currentCameraZoom;
  // Skipped during an animation, so a run of scroll calls does not keep restarting the zoom-out.
  // From zoom 2 it lasts 1.75 s.
  if (!currentlyZooming && zoom != 1) ZoomOverTime(1, zoom - kScrollZoomOutLead);
  const engine::Vec3 p = GetTransform().Position();
  SetRigXY(ClampToBounds(p.x + moveDirection, leftPosBound, rightPosBound), p.y);
  // The zoom may have changed since the limits were last computed, so they are refreshed and x is
  // clamped again.
  RecomputeBounds();
  SetRigXY(ClampToBounds(RigX(), leftPosBound, rightPosBound), p.y);
  manuallyOverridden = true;
  if (SimpleTimer* timer = trackingOverridenTimer.Get()) {
    // A zero leaves the timer's Duration as it is. Resetting the count makes the pause run from
    // the latest scroll, not the first.
    if (timeToResumeTracking != 0) timer->Duration = timeToResumeTracking;
    timer->TimeCounted = 0;
    timer->StartTimer();
  }
}

void ScrollAndZoomCamera::FocusOnTrackedObject() {
  const CameraScript* camera = cameraRef.Get();
  const engine::SceneObject* tracked = trackedTransform.Get();
  if (camera == nullptr || tracked == nullptr) return;
  RecomputeBounds();
  // The rig's position is offset by half a view from the point it aims at, which is (p.x + w, p.y
  // + h).
  const float w = camera->playAreaWidth / 2;
  const float h = camera->baseOrthoSize;
  const engine::Vec3 target = tracked->GetTransform().Position();
  const engine::Vec3 p = GetTransform().Position();
  const float step = moveSpeed * GetTime().FixedDeltaTime();
  float x = p.x;
  float y = p.y;
  if (p.x + w != target.x || p.y + h != target.y) {
    const float width = camera->GetCurrentWidth();
    // The x speed grows with the gap measured in view widths: a gap of half a width moves at half
    // of step, and the floor of 0.1 lets the rig arrive instead of creeping ever slower. A zero
    // width takes the top factor rather than dividing by zero.
    const float kx =
        std::clamp(width > 0 ? std::fabs(p.x + w - target.x) / width : 10.0f, 0.1f, 10.0f);
    x = ClampToBounds(MoveTowards(p.x, target.x - w, kx * step), leftPosBound, rightPosBound);
    const float ky = std::clamp(std::fabs(h + p.y - target.y) / moveSpeed, 0.1f, 1.0f);
    y = ClampToBounds(MoveTowards(p.y, target.y - h, ky * step), yMin, yMax);
  }
  // Clamps x even when the rig was already on target, since a zoom may have moved the limits.
  SetRigXY(ClampToBounds(x, leftPosBound, rightPosBound), y);
}

}  // namespace handhold
