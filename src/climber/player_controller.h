// PlayerController: turns fingers and keys into climber actions. Up to two touches drive the two
// hands (a finger on the right half of the screen takes the climber's left hand, on the left half
// its right hand; the newest finger takes over), sideways swipes in the bottom corners dodge, two
// downward swipes by different fingers on both sides within a tenth of a second fling, and the
// keyboard gives a fling key and debug keys.
#pragma once

#include <vector>

#include "climber/hand_enum.h"
#include "climber/screen_quadrant.h"
#include "climber/swipe_direction.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/vec2.h"

namespace engine {
class Input;
struct Touch;
}  // namespace engine

namespace handhold {

class PlayerCharacter;
class SwipeInputManager;

class PlayerController : public engine::Component {
 public:
  // Seconds of real time the second downward swipe of a fling may follow the first.
  static constexpr float kFlingWindowSeconds = 0.1f;

  // The climber; when left empty, the first one in the scene is taken at start.
  engine::Ref<PlayerCharacter> controlledCharacter;
  bool allowedToMove = true;
  bool movingLeftHand = false;
  bool movingRightHand = false;
  engine::Vec2 previousFrameLeftInputPos;
  engine::Vec2 previousFrameRightInputPos;
  HandEnum touch0hand = HandEnum::Left;
  HandEnum touch1hand = HandEnum::Left;
  engine::Ref<SwipeInputManager> swipeSystem;  // found on the same object
  std::vector<int> flingUsedFingerIDs;
  ScreenQuadrant usedSideInFlingSwipe = ScreenQuadrant::BotLeft;

  // Listener of the swipe manager's Swiped.
  void HandleSwipeInput(int fingerID, SwipeDirection swipeDirection,
                        engine::Vec2 swipeStartLocation);
  // One half of a two-finger fling.
  void AttemptToFling(int fingerID, engine::Vec2 swipeStartLocation);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // Each returns false when input must stop for this frame.
  bool HandleTouch0(const engine::Touch& touch);
  bool HandleTouch1(const engine::Touch& touch);
  // While the run is off no finger moves a hand, but one that lifts still lets go of the hand it
  // drove, or that hand would refuse the first landing of the next run.
  void ForgetLiftedFingers(const engine::Input& input);
  void MoveDrivenHand(HandEnum hand, engine::Vec2 screenPosition);
  void HandleDebugKeys();
  void OpenFlingWindow();
  void CloseFlingWindow();
  engine::Routine FlingWindow();
  bool RunActive() const;

  engine::RoutineId flingWindowRoutine = 0;
  bool warnedNoCamera = false;
};

}  // namespace handhold
