/*
 * Holds the stateless arithmetic that ScrollAndZoomCamera feeds with its own fields and the
 * camera's widths each step.
 */
#include "scenery/scroll_zoom_maths.h"

#include <algorithm>
#include <cmath>

namespace handhold {

namespace {
// The stretch of course beyond its length that the rig never scrolls into: the goal area drawn
// past the finish.
constexpr float kCourseEndMargin = 16;
constexpr float kScalerRise = 1.5f;
constexpr float kScalerFullAbove = 0.8f;
}  // namespace

// With half-widths 9 and 6 and a course of 64, left is -3 and right is 64 - 16 - 6 = 42.
ScrollBounds ComputeScrollBounds(float baseHalfWidth, float currentHalfWidth, float courseLength,
                                 float zoomedYDif) {
  ScrollBounds bounds;
  bounds.left = -(baseHalfWidth - currentHalfWidth);
  bounds.right = courseLength - kCourseEndMargin - currentHalfWidth;
  bounds.yMin = -zoomedYDif;
  bounds.yMax = zoomedYDif;
  return bounds;
}

// std::clamp is undefined when low exceeds high, hence the nested calls.
float ClampToBounds(float value, float low, float high) {
  return std::max(low, std::min(value, high));
}

// From 3 to 1 over 0.5 s, 0.25 s in gives 2.
float ZoomAt(float start, float target, float elapsed, float duration) {
  const float length = std::max(duration, kMinZoomDuration);
  const float done = std::clamp(elapsed / length, 0.0f, 1.0f);
  if (done >= 1.0f) return target;
  return start + (target - start) * done;
}

// Jumps from 0.8 straight to 1. Beyond the starting distance it is negative, which
// ScalerZoomStep's clamp absorbs.
float ApproachScaler(float distance, float distanceToBeginZoom) {
  if (distanceToBeginZoom <= 0) return 0;
  const float scaler = (1.0f - distance / distanceToBeginZoom) * kScalerRise;
  return scaler > kScalerFullAbove ? 1.0f : scaler;
}

// A small scaler puts the goal below 1, as 3 x 0.3 = 0.9, so the zoom holds at 1.
float ScalerZoomStep(float current, float maxZoom, float scaler, float maxStep) {
  const float next = MoveTowards(current, maxZoom * scaler, maxStep);
  return std::clamp(next, 1.0f, std::max(1.0f, maxZoom));
}

float MoveTowards(float from, float to, float maxDelta) {
  if (std::fabs(to - from) <= maxDelta) return to;
  return from + (to > from ? maxDelta : -maxDelta);
}

}  // namespace handhold
