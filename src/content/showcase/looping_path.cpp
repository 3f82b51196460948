/*
 * Adds up scaled time and turns it into a point on a closed curve, which becomes the object's
 * position. The point depends only on the time, the speed and the waypoints, so nothing builds up
 * from frame to frame but the time itself.
 */
#include "content/showcase/looping_path.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace handhold {

namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend.
engine::Vec2 CatmullRom(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 p3,
                        float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
          (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
         0.5f;
}

}  // namespace

engine::Vec2 LoopingPath::PointAt(float seconds) const {
  const size_t n = waypoints.size();
  if (n == 0) return {0, 0};
  if (n == 1 || speed <= 0) return waypoints.front();
  double loop = 0;
  for (size_t i = 0; i < n; ++i)
    loop += engine::Vec2::Distance(waypoints[i], waypoints[(i + 1) % n]);
  if (loop <= 0) return waypoints.front();
  // Time goes by legs measured along the straight lines, which keeps the pace even enough.
  double along = std::fmod(static_cast<double>(seconds) * speed, loop);
  // fmod keeps the sign of its input, so negative times are brought back into the loop here.
  if (along < 0) along += loop;
  for (size_t i = 0; i < n; ++i) {
    const engine::Vec2 a = waypoints[i];
    const engine::Vec2 b = waypoints[(i + 1) % n];
    const double leg = engine::Vec2::Distance(a, b);
    // On a square with sides of 4, 5 s at speed 2 is 10 along: two legs are taken off, leaving 2
    // of 4 on the third, so t = 0.5. The last leg is never skipped, so a rounding excess ends
    // there and is capped at 1.
    if (along > leg && i + 1 < n) {
      along -= leg;
      continue;
    }
    const float t = leg > 0 ? static_cast<float>(std::min(along / leg, 1.0)) : 0.0f;
    return CatmullRom(waypoints[(i + n - 1) % n], a, b, waypoints[(i + 2) % n], t);
  }
  return waypoints.front();
}

void LoopingPath::Start() {
  MoveTo(travelled);
}

void LoopingPath::Update() {
  travelled += GetTime().DeltaTime();
  MoveTo(travelled);
}

void LoopingPath::MoveTo(float seconds) {
  engine::Transform& transform = GetTransform();
  const engine::Vec2 p = PointAt(seconds);
  transform.SetPosition({p.x, p.y, transform.Position().z});
}

}  // namespace handhold
