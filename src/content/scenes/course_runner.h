// CourseRunner: the course scene's director. It rolls the boulder along the course, tells the
// camera rig when the boulder is under way, turns arrow keys and drags into manual scrolling, and
// once the boulder has reached the flag asks the rig for its zoom reset and return to the start,
// waiting on their events before the next roll.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

namespace handhold {

class ScrollAndZoomCamera;

class CourseRunner : public engine::Component {
 public:
  engine::Ref<ScrollAndZoomCamera> rig;
  engine::Ref<engine::SceneObject> boulder;
  engine::Ref<engine::SceneObject> goal;  // where the camera's zoom-in measures to
  float startX = 2;
  float finishX = 50;
  float rollSpeed = 4;          // units per second
  float boulderRadius = 0.65f;  // for the turn that matches the roll
  float restSeconds = 1.5f;     // at the flag, before the camera goes back
  float scrollKeySpeed = 12;    // units per second while an arrow key is held
  // Rolls the boulder has finished; the run summary and tests read it.
  int rollsFinished = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  void StartRoll();
  void HandleScrolling();
  engine::Routine RestThenReturn();
  void OnZoomReset();
  void OnPositionReset();

  bool rolling = false;
  bool returning = false;
};

}  // namespace handhold
