// OnlineSession: what the root object needs of the backend client, declared here because the
// client lives in the online subsystem above this one. Main starts the automatic login through it
// and listens to its failures and server times; PlayfabManager is the one implementation.
#pragma once

#include <cstdint>

#include "core/backend_error.h"
#include "core/date_time.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace handhold {

class OnlineSession : public engine::Component {
 public:
  // A backend request failed while logged in, or a login the player asked for failed.
  engine::Event<BackendError> GenericPlayfabError;
  // Any login attempt failed.
  engine::Event<BackendError> PlayfabLoginError;
  // A login finished: its first server time arrived.
  engine::Event<> LoginSuccess;
  // A server time arrived while logged in (not the one that completes a login).
  engine::Event<DateTime> GetTimeSuccess;
  // A failure logged the player out; the argument is its code.
  engine::Event<int> LoggedOut;

  // A login finished and no logging-out failure came since.
  bool isLoggedIn = false;
  // The server day of the last server time: whole days since 1 January 1970 UTC; -1 before any.
  int32_t todaysDay = -1;
  // The last server time received (UTC); the zero date-time before any.
  DateTime getTimeResult;

  // Sends a login with the device's identifier; false (nothing sent) while one is under way.
  virtual bool Login(bool isInitialAttempt = false) = 0;
};

}  // namespace handhold
