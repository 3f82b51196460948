#include "climb_script.h"

#include <fmt/format.h>

namespace handhold::test {

namespace {

// Where the fingers land: the right half drives the climber's left hand, the left half its right.
constexpr float kRightHalfX = 800;
constexpr float kLeftHalfX = 280;
constexpr float kLandingY = 1100;
// Finger down, the moves, finger up, and a tick before the other hand starts.
constexpr int kTicksPerHand(int moveSteps) {
  return moveSteps + 3;
}

}  // namespace

int ClimbScript::PullStart(int pull) const {
  return firstTick + pull * (2 * kTicksPerHand(moveSteps) + restTicks);
}

int ClimbScript::HandStart(int pull, int hand) const {
  return PullStart(pull) + hand * kTicksPerHand(moveSteps);
}

std::string ClimbScript::Text() const {
  std::string out = "# a scripted climber: lift the left hand, then the right, then rest\n";
  for (int pull = 0; pull < pulls; ++pull) {
    for (int hand = 0; hand < 2; ++hand) {
      const int finger = 0;
      const float x = hand == 0 ? kRightHalfX : kLeftHalfX;
      int tick = HandStart(pull, hand);
      out += fmt::format("{} touch down {} {} {}\n", tick, finger, x, kLandingY);
      float y = kLandingY;
      for (int step = 0; step < moveSteps; ++step) {
        y -= stepPixels;
        out += fmt::format("{} touch move {} {} {}\n", ++tick, finger, x, y);
      }
      out += fmt::format("{} touch up {} {} {}\n", ++tick, finger, x, y);
    }
  }
  return out;
}

int64_t ClimbScript::TickPassing(float height) const {
  // Only the second hand's moves raise the body, by one step each.
  const float step = stepPixels / 120.0f;
  float climbed = 0;
  for (int pull = 0; pull < pulls; ++pull) {
    for (int s = 1; s <= moveSteps; ++s) {
      climbed += step;
      if (climbed >= height) return HandStart(pull, 1) + s + 1;
    }
  }
  return -1;
}

int64_t ClimbScript::EndTick() const {
  return PullStart(pulls);
}

}  // namespace handhold::test
