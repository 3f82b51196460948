// What the end-of-run screens ask of the online client, in one place: whether the player is
// logged in and the client busy, the best score it knows, and listening for the day check of the
// score just submitted. With no client every answer is "not logged in", so the screens take their
// offline branches.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace handhold {

struct ResultScreenBackend {
  static bool LoggedIn();
  static bool Busy();
  // The player's best on the current board, in tenths of the unit, positive; 0 when none.
  static int BestScore();
  // Best scores are shown divided by ten.
  static bool DivideScoresBy10();
  // Calls onResult(sameDay) when the submission's day check answers, until StopListening; bound
  // to owner, so a screen destroyed meanwhile hears nothing. One listener per owner.
  static void ListenForDayCheck(engine::Component& owner, std::function<void(bool)> onResult);
  static void StopListeningForDayCheck(engine::Component& owner);
};

}  // namespace handhold
