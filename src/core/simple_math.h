// SimpleMath: small pure numeric helpers shared by movers, timers and the seeded generators.
#pragma once

#include <cstdint>
#include <string_view>

namespace handhold {

class SimpleMath {
 public:
  // True when |a - b| <= threshold; the settling test of sliding and fading things.
  static bool FastApproximately(float a, float b, float threshold);

  // Linear map of currentRangeValue from the current range onto the new one, clamped at both
  // ends; the lower clamp wins when the current bounds are equal.
  static float Map(float newRangeMin, float NewRangeMax, float currentRangeMin,
                   float currentRangeMax, float currentRangeValue);

  // Slope of the line through two points (anything with x and y); 0 for a level line, even when
  // the points share x.
  template <typename Point>
  static float Gradient(const Point& pointA, const Point& pointB) {
    if (pointA.y == pointB.y) return 0.0f;
    return (pointB.y - pointA.y) / (pointB.x - pointA.x);
  }

  template <typename Point>
  static float yPointAlongLine(float xCoordOfDesiredPoint, const Point& pointA,
                               const Point& pointB) {
    return pointA.y + (xCoordOfDesiredPoint - pointA.x) * Gradient(pointA, pointB);
  }

  // The integer a seed string stands for, folded over its UTF-16 code units with wrapping
  // 32-bit arithmetic so every platform agrees. The string is UTF-8.
  static int32_t GetIntSeedFromString(std::string_view seedString);
};

}  // namespace handhold
