// SwipeInputManager: watches every touch from landing to lifting and reports quick straight strokes
// as swipes in one of eight directions. Timing is real time, so swipes work while the game is
// paused.
#pragma once

#include <optional>
#include <vector>

#include "climber/screen_quadrant.h"
#include "climber/swipe_direction.h"
#include "climber/swipe_struct.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/vec2.h"

namespace handhold {

class SwipeInputManager : public engine::Component {
 public:
  // Finger id, direction, and where the stroke began.
  engine::Event<int, SwipeDirection, engine::Vec2> Swiped;
  // Shortest stroke, as a fraction of the shorter screen side.
  float minSwipeDistanceScreenPercent = 0.1f;
  // Pixels; worked out from the screen when the component is created.
  float minDistanceForSwipe = 0;
  float maxTimeDifForSwipe = 1;
  bool allowDiagonals = true;
  // Half-width, in degrees, of each direction's window.
  float degreesPrecision = 15;
  std::vector<SwipeStruct> currentTrackedTouches;

  ScreenQuadrant GetScreenQuadrantOfPoint(engine::Vec2 point) const;
  // The direction of a stroke from start to end, or none when it is too slow, too short or
  // between directions.
  std::optional<SwipeDirection> TestSwipe(const SwipeStruct& start, const SwipeStruct& end) const;
  // The stroke's clockwise bearing from straight up, in degrees 0..360.
  static float Bearing(engine::Vec2 stroke);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void TouchEnded(int fingerID, engine::Vec2 position);
};

}  // namespace handhold
