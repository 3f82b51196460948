// The numbers behind the scroll-and-zoom camera, apart from any camera: where the rig may stand
// at a zoom, how far a zoom animation has gone, and how the automatic zoom-in steps towards the
// goal. Pure functions, so every case is checked as a table.
#pragma once

namespace handhold {

struct ScrollBounds {
  float left = 0;
  float right = 0;
  float yMin = 0;
  float yMax = 0;
};

// The rig's limits from the camera's half-widths (at zoom 1 and now), the course length and how
// much of the base half-height the zoom has taken away.
ScrollBounds ComputeScrollBounds(float baseHalfWidth, float currentHalfWidth, float courseLength,
                                 float zoomedYDif);

// value kept in [low, high]; when the limits cross (a course shorter than the view) the low one
// wins, so the course's start stays in sight.
float ClampToBounds(float value, float low, float high);

// Zoom animations never last less than this, so a zero or negative length still ends.
inline constexpr float kMinZoomDuration = 0.01f;

// The zoom after `elapsed` seconds of an animation from `start` to `target` lasting `duration`;
// the fraction done is clamped to [0, 1] and a finished animation lands on the target exactly.
float ZoomAt(float start, float target, float elapsed, float duration);

// The automatic zoom-in's scaler for the tracked object's distance to the goal: 0 at the
// distance where it begins, rising 1.5 times as fast as the gap closes, and 1 once past 0.8.
float ApproachScaler(float distance, float distanceToBeginZoom);

// One fixed step of the automatic zoom: from `current` towards maxZoom x scaler by at most
// maxStep, kept in [1, maxZoom].
float ScalerZoomStep(float current, float maxZoom, float scaler, float maxStep);

// Moves `from` towards `to` by at most maxDelta (never past it).
float MoveTowards(float from, float to, float maxDelta);

}  // namespace handhold
