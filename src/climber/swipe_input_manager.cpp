/*
 * Pairs each finger's landing with its lifting and decides whether the two points make a swipe.
 * Update stores a record when a touch begins and hands an ended touch to TouchEnded, which removes
 * the record, asks TestSwipe for a direction and raises Swiped if there is one. Awake must run
 * before that, since the minimum length in pixels is 0 until then. Records are looked up by finger
 * id alone.
 */
#include "climber/swipe_input_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace handhold {

void SwipeInputManager::Awake() {
  const engine::Input& input = GetEngine().System<engine::Input>();
  // Taking the shorter side gives the same length in portrait and landscape: 0.1 of a 1080 by 1920
  // screen is 108 pixels either way. It is worked out once, so changing the fraction later has no
  // effect on it.
  minDistanceForSwipe = minSwipeDistanceScreenPercent *
                        static_cast<float>(std::min(input.ScreenWidth(), input.ScreenHeight()));
}

void SwipeInputManager::Update() {
  const engine::Input& input = GetEngine().System<engine::Input>();
  const float now = static_cast<float>(GetTime().UnscaledTimeSinceStart());
  for (const engine::Touch& touch : input.Touches()) {
    if (touch.phase == engine::TouchPhase::Began) {
      currentTrackedTouches.push_back({touch.fingerId, touch.position, now});
    } else if (touch.phase == engine::TouchPhase::Ended) {
      TouchEnded(touch.fingerId, touch.position);
    } else if (touch.phase == engine::TouchPhase::Cancelled) {
      // Never a swipe; its record must not stand in for that finger id's next landing.
      std::erase(currentTrackedTouches, SwipeStruct{touch.fingerId, {}, 0});
    }
  }
}

void SwipeInputManager::TouchEnded(int fingerID, engine::Vec2 position) {
  // The probe's empty location and zero time do not matter, because records compare equal on
  // finger id alone.
  auto tracked = std::find(currentTrackedTouches.begin(), currentTrackedTouches.end(),
                           SwipeStruct{fingerID, {}, 0});
  // A finger that landed before we were watching has nothing to compare with.
  if (tracked == currentTrackedTouches.end()) return;
  // Copied before the erase, which invalidates the iterator. Removing the record before raising
  // the event also means listeners find this finger already gone from the list.
  const SwipeStruct start = *tracked;
  currentTrackedTouches.erase(tracked);
  const SwipeStruct end{fingerID, position, static_cast<float>(GetTime().UnscaledTimeSinceStart())};
  if (std::optional<SwipeDirection> direction = TestSwipe(start, end)) {
    Swiped.Raise(fingerID, *direction, start.location);
  }
}

float SwipeInputManager::Bearing(engine::Vec2 stroke) {
  // Signed angle from straight up, counter-clockwise positive, turned into a clockwise bearing.
  float a = std::atan2(-stroke.x, stroke.y) * 180.0f / std::numbers::pi_v<float>;
  // A stroke to the right gives -90, then 270, and so a bearing of 90. Straight up gives 0 and
  // comes out as 360, not 0.
  if (a < 0) a += 360;
  return 360 - a;
}

std::optional<SwipeDirection> SwipeInputManager::TestSwipe(const SwipeStruct& start,
                                                           const SwipeStruct& end) const {
  if (end.time - start.time > maxTimeDifForSwipe) return std::nullopt;
  // Just the two end points count; the path the finger took between them is not looked at.
  const engine::Vec2 v = end.location - start.location;
  if (v.Length() < minDistanceForSwipe) return std::nullopt;
  const float a = Bearing(v);
  const float p = degreesPrecision;
  // Both edges are excluded: with a precision of 15, Right takes bearings above 75 and below 105.
  auto near = [&](float centre) { return centre - p < a && a < centre + p; };

  std::optional<SwipeDirection> direction;
  // Up sits where the bearing wraps round, so its window is in two pieces: below 15 and above 345
  // at the default precision.
  if (a < p || a > 360 - p) {
    direction = SwipeDirection::Up;
  } else if (near(90)) {
    direction = SwipeDirection::Right;
  } else if (near(180)) {
    direction = SwipeDirection::Down;
  } else if (near(270)) {
    direction = SwipeDirection::Left;
  }
  // Tested last so that a diagonal wins where windows overlap, which happens above 22.5 degrees.
  // At 30, a bearing of 65 fits both Right and UpRight and ends as UpRight. At the default 15
  // there are gaps instead, and 65 gives no direction.
  if (allowDiagonals) {
    if (near(45)) {
      direction = SwipeDirection::UpRight;
    } else if (near(135)) {
      direction = SwipeDirection::DownRight;
    } else if (near(225)) {
      direction = SwipeDirection::DownLeft;
    } else if (near(315)) {
      direction = SwipeDirection::UpLeft;
    }
  }
  return direction;
}

ScreenQuadrant SwipeInputManager::GetScreenQuadrantOfPoint(engine::Vec2 point) const {
  const engine::Input& input = GetEngine().System<engine::Input>();
  const float halfWidth = static_cast<float>(input.ScreenWidth()) / 2;
  const float halfHeight = static_cast<float>(input.ScreenHeight()) / 2;
  // Screen y grows upwards here, so a larger y means the top half.
  if (point.x < halfWidth && point.y > halfHeight) return ScreenQuadrant::TopLeft;
  if (point.x > halfWidth && point.y > halfHeight) return ScreenQuadrant::TopRight;
  if (point.x < halfWidth && point.y < halfHeight) return ScreenQuadrant::BotLeft;
  return ScreenQuadrant::BotRight;
}

}  // namespace handhold
