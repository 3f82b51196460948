/*
 * Translates touches, swipes and keys into calls on one climber. Each frame of an active run
 * handles the fling key, then up to two touches, then the debug keys, while swipes arrive
 * separately through the swipe manager's event. Two pieces of state tie the touch code together:
 * the hand assigned to each touch slot, and the flags saying which hands are being moved. A
 * landing sets both, movement is passed on only while the hand's flag is set, and lifting clears
 * the flag and clasps the hand. Flings by swipe collect finger IDs in a short window that a
 * routine closes.
 */
#include "climber/player_controller.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "climber/player_character.h"
#include "climber/swipe_input_manager.h"
#include "core/developer_aids.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_event_system.h"

namespace handhold {

namespace {

// Both half tests are strict, so a touch exactly on the centre line, such as x = 540 on a 1080
// wide screen, belongs to neither side and grabs nothing.
bool OnRightHalf(const engine::Input& input, engine::Vec2 p) {
  return p.x > static_cast<float>(input.ScreenWidth()) / 2;
}
bool OnLeftHalf(const engine::Input& input, engine::Vec2 p) {
  return p.x < static_cast<float>(input.ScreenWidth()) / 2;
}

// A finger on a HUD button or panel is the interface's, not a hand's.
bool OverControl(engine::Engine& engine, const engine::Touch& touch) {
  const engine::UiEventSystem* ui = engine.FindSystem<engine::UiEventSystem>();
  return ui != nullptr && ui->IsPointOverControl(touch.position);
}

}  // namespace

void PlayerController::Awake() {
  swipeSystem = GetObject().GetComponent<SwipeInputManager>();
  if (SwipeInputManager* swipes = swipeSystem.Get()) {
    swipes->Swiped.Subscribe(this, &PlayerController::HandleSwipeInput);
  } else {
    spdlog::error("PlayerController: no SwipeInputManager on {}; add one to the same object",
                  GetObject().Name());
  }
}

void PlayerController::Start() {
  // A climber assigned beforehand is kept; the scene is searched only when the reference is empty.
  if (!controlledCharacter) controlledCharacter = GetEngine().FindComponent<PlayerCharacter>();
}

bool PlayerController::RunActive() const {
  const PlayerCharacter* pc = controlledCharacter.Get();
  return pc != nullptr && pc->RunActive();
}

void PlayerController::Update() {
  const engine::Input& input = GetEngine().System<engine::Input>();
  if (!RunActive()) {
    ForgetLiftedFingers(input);
    return;
  }
  // RunActive is true only when a climber exists, so this dereference, and those in the touch and
  // key helpers called below, depend on the check above.
  PlayerCharacter& pc = *controlledCharacter;

  if (input.GetKeyDown(engine::Key::Space)) {
    if (pc.currentlyFlinging) {
      pc.StopFling();
    } else {
      pc.Fling();
    }
  }
  // Only the first two fingers count.
  if (input.TouchCount() >= 1 && !HandleTouch0(input.GetTouch(0))) return;
  // A false return from either touch ends the frame's input: a first finger landing while
  // allowedToMove is false also skips the second touch and the debug keys.
  if (input.TouchCount() >= 2 && !HandleTouch1(input.GetTouch(1))) return;
  HandleDebugKeys();
}

void PlayerController::MoveDrivenHand(HandEnum hand, engine::Vec2 screenPosition) {
  // A finger whose hand was never grabbed, or has been taken over by a newer finger, has its flag
  // off and moves nothing.
  const bool moving = hand == HandEnum::Left ? movingLeftHand : movingRightHand;
  if (!moving) return;
  engine::Vec2& previous =
      hand == HandEnum::Left ? previousFrameLeftInputPos : previousFrameRightInputPos;
  const engine::Camera* camera = engine::Camera::Main(GetEngine());
  if (camera == nullptr) {
    if (!warnedNoCamera) {
      spdlog::error("PlayerController: no main camera to turn touches into world moves; add one");
    }
    warnedNoCamera = true;
  } else {
    // Both points go through the same camera in the same frame, so the camera's own travel does
    // not count as finger movement. The difference is in world units, as the climber's MoveHand
    // expects.
    const engine::Vec3 now = camera->ScreenToWorldPoint(screenPosition);
    const engine::Vec3 before = camera->ScreenToWorldPoint(previous);
    controlledCharacter->MoveHand(hand, (now - before).XY());
  }
  // Updated even without a camera, so that movement made meanwhile is not applied in one jump once
  // a camera appears.
  previous = screenPosition;
}

bool PlayerController::HandleTouch0(const engine::Touch& touch) {
  PlayerCharacter& pc = *controlledCharacter;
  const engine::Input& input = GetEngine().System<engine::Input>();
  switch (touch.phase) {
    case engine::TouchPhase::Moved:
      MoveDrivenHand(touch0hand, touch.position);
      break;
    case engine::TouchPhase::Began:
      if (!allowedToMove) return false;
      if (OverControl(GetEngine(), touch)) break;
      if (pc.currentlyDodging) pc.StopDodging();
      // Mid-fling, the touched side grips at once before it lets go again to move.
      if (pc.currentlyFlinging) {
        // Gripping first can complete the pair: if the other hand is already clasping,
        // StopMovingHand ends the fling, and the hand is then released below as an ordinary move.
        pc.StopMovingHand(OnRightHalf(input, touch.position) ? HandEnum::Left : HandEnum::Right);
      }
      // A hand already in motion can't be grabbed again, which would charge the grab's stamina
      // twice.
      if (OnRightHalf(input, touch.position) && !movingLeftHand) {
        touch0hand = HandEnum::Left;
        touch1hand = HandEnum::Right;
        // Starting from the landing point keeps the first movement from being measured against
        // where an earlier finger left off.
        previousFrameLeftInputPos = touch.position;
        movingLeftHand = true;
        pc.BeginMovingHand(HandEnum::Left);
      } else if (OnLeftHalf(input, touch.position) && !movingRightHand) {
        touch0hand = HandEnum::Right;
        touch1hand = HandEnum::Left;
        previousFrameRightInputPos = touch.position;
        movingRightHand = true;
        pc.BeginMovingHand(HandEnum::Right);
      }
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
      if (touch0hand == HandEnum::Right) {
        if (movingRightHand) {
          movingRightHand = false;
          pc.StopMovingHand(HandEnum::Right);
        }
        // The slot passes to the other hand. If the second finger moves up to index 0 after this
        // one lifts, it goes on driving its own hand: with left in slot 0 and right in slot 1,
        // slot 0 becomes right.
        touch0hand = HandEnum::Left;
      } else {
        if (movingLeftHand) {
          movingLeftHand = false;
          pc.StopMovingHand(HandEnum::Left);
        }
        touch0hand = HandEnum::Right;
      }
      break;
    case engine::TouchPhase::Stationary:
      break;
  }
  return true;
}

void PlayerController::ForgetLiftedFingers(const engine::Input& input) {
  // The frozen climber is not told: the next run clasps both its hands when it starts.
  auto lifted = [](const engine::Touch& touch) {
    return touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled;
  };
  if (input.TouchCount() >= 1 && lifted(input.GetTouch(0))) {
    // Swaps the slot's hand just as HandleTouch0 does on a lift, so the assignments stay
    // consistent across the pause.
    if (touch0hand == HandEnum::Right) {
      movingRightHand = false;
      touch0hand = HandEnum::Left;
    } else {
      movingLeftHand = false;
      touch0hand = HandEnum::Right;
    }
  }
  if (input.TouchCount() >= 2 && lifted(input.GetTouch(1))) {
    (touch1hand == HandEnum::Right ? movingRightHand : movingLeftHand) = false;
  }
}

bool PlayerController::HandleTouch1(const engine::Touch& touch) {
  PlayerCharacter& pc = *controlledCharacter;
  const engine::Input& input = GetEngine().System<engine::Input>();
  switch (touch.phase) {
    case engine::TouchPhase::Moved:
      MoveDrivenHand(touch1hand, touch.position);
      break;
    case engine::TouchPhase::Began:
      if (!allowedToMove) return false;
      if (OverControl(GetEngine(), touch)) break;
      if (pc.currentlyDodging) pc.StopDodging();
      // The newest finger takes over: only one hand moves at a time.
      if (OnRightHalf(input, touch.position) && !movingLeftHand) {
        // The first finger's slot is given the hand that is about to be clasped. Its flag is
        // cleared below, so that finger may stay on the screen without moving anything.
        touch0hand = HandEnum::Right;
        touch1hand = HandEnum::Left;
        previousFrameLeftInputPos = touch.position;
        movingLeftHand = true;
        // The old hand clasps before the new one is released, so the takeover doesn't leave both
        // hands loose.
        if (movingRightHand) {
          movingRightHand = false;
          pc.StopMovingHand(HandEnum::Right);
        }
        pc.BeginMovingHand(HandEnum::Left);
      } else if (OnLeftHalf(input, touch.position) && !movingRightHand) {
        touch0hand = HandEnum::Left;
        touch1hand = HandEnum::Right;
        previousFrameRightInputPos = touch.position;
        movingRightHand = true;
        if (movingLeftHand) {
          movingLeftHand = false;
          pc.StopMovingHand(HandEnum::Left);
        }
        pc.BeginMovingHand(HandEnum::Right);
      }
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Cancelled:
      // The flag is tested because a hand may already have been clasped by a takeover; clasping it
      // again would replay the climb sound.
      if (touch1hand == HandEnum::Right && movingRightHand) {
        movingRightHand = false;
        pc.StopMovingHand(HandEnum::Right);
      } else if (touch1hand == HandEnum::Left && movingLeftHand) {
        movingLeftHand = false;
        pc.StopMovingHand(HandEnum::Left);
      }
      break;
    case engine::TouchPhase::Stationary:
      break;
  }
  return true;
}

void PlayerController::HandleDebugKeys() {
  PlayerCharacter& pc = *controlledCharacter;
  const engine::Input& input = GetEngine().System<engine::Input>();
  struct DamageKey {
    engine::Key key;
    float damage;
  };
  // Negative entries heal through DoDamage: W gives back 10 health.
  static constexpr DamageKey kDamageKeys[] = {
      {engine::Key::Q, 10},  {engine::Key::A, 50},  {engine::Key::Z, 100},
      {engine::Key::W, -10}, {engine::Key::S, -50}, {engine::Key::X, -100},
  };
  DeveloperAids& aids = GetEngine().System<DeveloperAids>();
  for (const DamageKey& k : kDamageKeys) {
    // The key is tested first, so the developer aids are asked only on an actual press.
    if (input.GetKeyDown(k.key) && aids.Use("damage key")) pc.DoDamage(k.damage);
  }
  struct DrainKey {
    engine::Key key;
    float fraction;
  };
  static constexpr DrainKey kDrainKeys[] = {
      {engine::Key::E, 0.2f}, {engine::Key::D, 0.5f}, {engine::Key::C, 1.0f}};
  for (const DrainKey& k : kDrainKeys) {
    if (input.GetKeyDown(k.key) && aids.Use("stamina key")) {
      // Takes a share of the maximum, not of what is left: with a maximum of 100, E removes 20,
      // and 10 left becomes 0. Writing the field directly does not itself start a slip, unlike
      // paying for a hand movement.
      pc.currentStamina = std::max(0.0f, pc.currentStamina - pc.maxStamina * k.fraction);
    }
  }
}

void PlayerController::HandleSwipeInput(int fingerID, SwipeDirection swipeDirection,
                                        engine::Vec2 swipeStartLocation) {
  PlayerCharacter* pc = controlledCharacter.Get();
  if (pc == nullptr || !swipeSystem) return;
  const ScreenQuadrant quadrant = swipeSystem->GetScreenQuadrantOfPoint(swipeStartLocation);
  // A dodge swipe runs inwards from its bottom corner, and the body steps the way the finger
  // moved. A downward swipe may start in any quadrant.
  if (swipeDirection == SwipeDirection::Right && quadrant == ScreenQuadrant::BotLeft) {
    pc->DodgeRight();
  } else if (swipeDirection == SwipeDirection::Left && quadrant == ScreenQuadrant::BotRight) {
    pc->DodgeLeft();
  } else if (swipeDirection == SwipeDirection::Down) {
    AttemptToFling(fingerID, swipeStartLocation);
  }
}

void PlayerController::AttemptToFling(int fingerID, engine::Vec2 swipeStartLocation) {
  if (!swipeSystem) return;
  // An empty list means no window is open, so this swipe becomes the first half and its quadrant
  // is remembered for comparison.
  if (flingUsedFingerIDs.empty()) {
    usedSideInFlingSwipe = swipeSystem->GetScreenQuadrantOfPoint(swipeStartLocation);
    flingUsedFingerIDs.push_back(fingerID);
    OpenFlingWindow();
    return;
  }
  // The same finger can't supply both halves; swiping again only renews the window.
  if (std::find(flingUsedFingerIDs.begin(), flingUsedFingerIDs.end(), fingerID) !=
      flingUsedFingerIDs.end()) {
    OpenFlingWindow();
    return;
  }
  // The second finger must swipe on the other side from the first.
  const ScreenQuadrant second = swipeSystem->GetScreenQuadrantOfPoint(swipeStartLocation);
  bool otherSide = true;
  if (usedSideInFlingSwipe == ScreenQuadrant::BotRight) {
    // After a first swipe from the bottom right, a second from the top right is refused and renews
    // the window, while one from the bottom left flings.
    otherSide = second != ScreenQuadrant::BotRight && second != ScreenQuadrant::TopRight;
  } else if (usedSideInFlingSwipe == ScreenQuadrant::BotLeft) {
    otherSide = second != ScreenQuadrant::BotLeft && second != ScreenQuadrant::TopLeft;
  }
  if (!otherSide) {
    OpenFlingWindow();
    return;
  }
  if (PlayerCharacter* pc = controlledCharacter.Get()) pc->Fling();
  CloseFlingWindow();
}

void PlayerController::OpenFlingWindow() {
  // The earlier wait must be stopped, or it would clear the list too soon: swipes at 0 s and 0.08
  // s keep the window open until 0.18 s, not 0.1 s.
  if (flingWindowRoutine != 0) StopRoutine(flingWindowRoutine);
  flingWindowRoutine = StartRoutine(FlingWindow());
}

void PlayerController::CloseFlingWindow() {
  // Without this stop, the old wait could wipe the first finger of the next attempt.
  if (flingWindowRoutine != 0) StopRoutine(flingWindowRoutine);
  flingWindowRoutine = 0;
  flingUsedFingerIDs.clear();
}

engine::Routine PlayerController::FlingWindow() {
  co_await engine::WaitRealSeconds{kFlingWindowSeconds};
  // The routine is finishing by itself, so its id is dropped to keep the next OpenFlingWindow from
  // stopping a routine that has ended.
  flingWindowRoutine = 0;
  flingUsedFingerIDs.clear();
}

}  // namespace handhold
