// How the game treats each backend failure code: some log the player out (the service or the
// account is gone), some leave the player logged in, and the rest are uncommon.
#pragma once

namespace handhold {

enum class FailureHandling { LogOut, CarryOn, Uncommon };

FailureHandling HandlingOf(int errorCode);

}  // namespace handhold
