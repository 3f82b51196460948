// ScrollAndZoomCamera: a camera rig for a course that runs along x. It follows a tracked object
// within limits that depend on the zoom, zooms in on its own as the object nears a goal, lets the
// player scroll the view by hand (tracking resumes after a pause), and glides or jumps back to the
// start and to zoom 1, raising an event when each return is done. It moves its own object, which
// carries the view, and zooms through the game camera's CameraScript. Its work happens in the
// fixed physics step.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/vec3.h"
#include "scenery/scroll_zoom_maths.h"

namespace handhold {

class CameraScript;
class SimpleTimer;

class ScrollAndZoomCamera : public engine::Component {
 public:
  engine::Event<> CameraZoomHasReset;
  engine::Event<> CameraPositionHasReset;

  engine::Ref<CameraScript> cameraRef;
  bool trackingObject = false;
  engine::Ref<engine::SceneObject> trackedTransform;
  // Set by the scene while the tracked object is under way; allows the automatic zoom-in.
  bool trackedObjectMoving = false;
  static bool zoomAsTrackedApproachesGoal;
  engine::Ref<engine::SceneObject> goalTransform;
  float distanceToBeginZoom = 5;
  float moveSpeed = 50;
  float courseLength = 64;
  float leftPosBound = 0;
  float rightPosBound = 32;
  float yMin = 0;
  float yMax = 0;
  bool manuallyOverridden = false;
  engine::Ref<SimpleTimer> trackingOverridenTimer;
  float timeToResumeTracking = 2;
  float startingCameraZoom = 1;
  float currentCameraZoom = 1;
  float zoomTarget = 1;
  float zoomDuration = 0;
  float elapsedZoomTime = 0;
  bool currentlyZooming = false;
  float zoomSpeed = 1;
  engine::Vec3 goalPosition{0, 0, 0};
  bool resetingCameraPosition = false;
  bool resetingCameraZoom = false;

  // The highest zoom the automatic zoom-in reaches.
  static constexpr float kMaxAutoZoom = 3;
  // Units per second of a gliding return to the start.
  static constexpr float kReturnSpeed = 100;

  void ZoomOverTime(float _zoomTarget, float _durationOfZoom);
  void ZoomBasedOnScaler(float maxZoom, float currentScalerValue);
  void ResetZoom(bool instant);
  void TrackObject(engine::SceneObject* transformOfTrackedObject);
  void StopTrackingObject() { trackingObject = false; }
  void SetGoalLocation(engine::SceneObject* _goalLocation) { goalTransform = _goalLocation; }
  void ClearGoalLocation() { goalTransform = nullptr; }
  float GetCurrentZoom() const { return currentCameraZoom; }
  void SetCourseLength(float _courseLength);
  void ResetToStart(bool instant);
  // Scrolls the view by moveDirection units along x and pauses tracking.
  void ManuallyMoveCamera(float moveDirection);
  void ResumeTracking() { manuallyOverridden = false; }
  void FocusOnTrackedObject();

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  void StepReturnToStart(float dt);
  void StepAutomaticZoom();
  void StepZoomAnimation(float dt);
  void RecomputeBounds();
  void ClampPosition();
  float RigX() const { return GetTransform().Position().x; }
  void SetRigXY(float x, float y);
};

}  // namespace handhold
