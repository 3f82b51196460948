// ClimbScript: a scripted climber as an input script. It climbs hand over hand the way a player
// does with one finger at a time: a finger on the right half lifts the climber's left hand, one on
// the left half then lifts the right hand (which pulls the body up), and it rests between pulls so
// stamina keeps up. Every few pulls it also flings in the rest that follows the pull: Space throws
// the climber up, and Space again at the top of the throw grips the face. A fling is the only way
// past unclimbable rock and the quick way past slippery rock, and the script does not look where
// the pieces are: it flings on a fixed beat that the recharge always allows.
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
  // Flings in the rests after pull firstFlingPull and every flingEvery-th pull after it: Space
  // flingDelay ticks into the pull, and Space again flingRiseTicks later, when the throw has
  // slowed to a stop (it speeds up for half a second, then slows down).
  int firstFlingPull = 0;
  int flingEvery = 4;
  int flingDelay = 50;
  int flingRiseTicks = 60;

  float PullUnits() const { return moveSteps * stepPixels / 120.0f; }
  // The input script's text.
  std::string Text() const;
  // The ticks from the Space that ends one fling to the Space that starts the next.
  int64_t TicksBetweenFlings() const;
  // The tick after the last event.
  int64_t EndTick() const;

 private:
  int PullStart(int pull) const;
  int HandStart(int pull, int hand) const;
  bool FlingsAfter(int pull) const;
};

}  // namespace handhold::test
