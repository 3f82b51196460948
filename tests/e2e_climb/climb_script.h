// ClimbScript: a scripted climber as an input script. It climbs hand over hand the way a player
// does with one finger at a time: a finger on the right half lifts the climber's left hand, one on
// the left half then lifts the right hand (which pulls the body up), and it rests between pulls so
// stamina keeps up. The script knows on which tick each pull passes a given height, so a test can
// tell when the summit must be reached.
#pragma once

#include <cstdint>
#include <string>

namespace handhold::test {

struct ClimbScript {
  // Per pull: the hand is lifted by moveSteps moves of stepPixels each (120 pixels per unit on a
  // 1080 x 1920 screen), then the climber rests for restTicks.
  int firstTick = 30;
  int moveSteps = 8;
  float stepPixels = 54;
  int restTicks = 90;
  int pulls = 30;

  float PullUnits() const { return moveSteps * stepPixels / 120.0f; }
  // The input script's text.
  std::string Text() const;
  // The tick of the move that lifts the climber past `height` metres (the climber moves on the
  // tick after the finger), or -1 when the script never gets there.
  int64_t TickPassing(float height) const;
  // The tick after the last event.
  int64_t EndTick() const;

 private:
  int PullStart(int pull) const;
  int HandStart(int pull, int hand) const;
};

}  // namespace handhold::test
