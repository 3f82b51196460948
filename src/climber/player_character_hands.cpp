// The climber's hand-over-hand moves and what they cost.
#include <cmath>

#include "audio/sound_effect_manager.h"
#include "climber/hand.h"
#include "climber/player_character.h"

namespace handhold {

namespace {

constexpr float kGrabCost = 5;
// A gust makes every hand movement this many times dearer (on top of the usual cost).
constexpr float kWindMoveExtra = 3;
// Stamina at or under this is spent: the climber slips.
constexpr float kOutOfStamina = 0.1f;
constexpr float kOutOfStaminaSlip = 0.3f;

}  // namespace

void PlayerCharacter::BeginMovingHand(HandEnum hand) {
  if (slipping) return;
  Hand* h = GetHand(hand);
  if (h == nullptr) return;
  h->Release();
  currentStamina -= kGrabCost;
  if (WindBlowing()) currentStamina -= kGrabCost;
  if (currentStamina <= kOutOfStamina) OutOfStamina();
}

void PlayerCharacter::MoveHand(HandEnum hand, engine::Vec2 dif) {
  if (slipping) return;
  Hand* h = GetHand(hand);
  if (h == nullptr) return;
  // Dragging the finger down lifts the hand; sideways movement is ignored.
  if (!h->MoveHand({0, -dif.y})) return;
  const float cost = std::fabs(dif.y);
  currentStamina -= cost;
  if (WindBlowing()) currentStamina -= kWindMoveExtra * cost;
  if (currentStamina <= kOutOfStamina) OutOfStamina();
}

void PlayerCharacter::StopMovingHand(HandEnum hand) {
  if (slipping) return;
  Hand* h = GetHand(hand);
  if (h == nullptr) return;
  h->Clasp();
  const Hand* left = leftHand.Get();
  const Hand* right = rightHand.Get();
  if (currentlyFlinging && left != nullptr && right != nullptr && left->clasping &&
      right->clasping) {
    StopFling();
  }
  SoundEffectManager::PlayEffect(climbSound);
}

void PlayerCharacter::OutOfStamina() {
  Slip(kOutOfStaminaSlip);
  // The HUD flashes its stamina bar.
  RanOutOfStamina.Raise();
}

}  // namespace handhold
