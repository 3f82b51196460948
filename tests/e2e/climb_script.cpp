#include "climb_script.h"

#include <algorithm>
#include <utility>
#include <vector>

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

bool ClimbScript::FlingsAfter(int pull) const {
  // None after the last pull: the script ends with the climber gripping.
  return pull >= firstFlingPull && (pull - firstFlingPull) % flingEvery == 0 && pull + 1 < pulls;
}

std::string ClimbScript::Text() const {
  // (tick, line) in the order written; the flings go between the pulls' lines by tick.
  std::vector<std::pair<int, std::string>> lines;
  for (int pull = 0; pull < pulls; ++pull) {
    for (int hand = 0; hand < 2; ++hand) {
      const int finger = 0;
      const float x = hand == 0 ? kRightHalfX : kLeftHalfX;
      int tick = HandStart(pull, hand);
      lines.emplace_back(tick, fmt::format("{} touch down {} {} {}", tick, finger, x, kLandingY));
      float y = kLandingY;
      for (int step = 0; step < moveSteps; ++step) {
        y -= stepPixels;
        ++tick;
        lines.emplace_back(tick, fmt::format("{} touch move {} {} {}", tick, finger, x, y));
      }
      ++tick;
      lines.emplace_back(tick, fmt::format("{} touch up {} {} {}", tick, finger, x, y));
    }
    if (FlingsAfter(pull)) {
      for (const int tick :
           {PullStart(pull) + flingDelay, PullStart(pull) + flingDelay + flingRiseTicks}) {
        lines.emplace_back(tick, fmt::format("{} key press Space", tick));
      }
    }
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string out = "# a scripted climber: lift the left hand, then the right, then rest; fling\n";
  for (const auto& [tick, line] : lines) out += line + "\n";
  return out;
}

int64_t ClimbScript::TicksBetweenFlings() const {
  return PullStart(flingEvery) - PullStart(0) - flingRiseTicks;
}

int64_t ClimbScript::EndTick() const {
  return PullStart(pulls);
}

}  // namespace handhold::test
