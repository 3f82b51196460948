// Who sends a request: where it came from (the ticket it carries and the client's address), and,
// once the service has admitted it, the account it acts for. Only the service makes a Caller, so
// an endpoint's work cannot run without admission.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "backend/protocol/date_time.h"

namespace handhold::backend {

// What arrives with a request besides its body. An empty address is an in-process caller (the
// game's embedded backend, tools), which has no address limits.
struct RequestOrigin {
  std::string_view ticket;
  std::string_view clientAddress;
};

// The limits a request counts against: a login (none needs a ticket; limited per client address
// and per account), any request with a ticket, and a statistic update (a request that also counts
// against the update limit).
enum class RateClass { Login, Request, StatisticUpdate };

class Caller {
 public:
  std::int64_t playerId = 0;  // 0 for a login: the account is not known yet
  std::string clientAddress;
  TimePoint now;

 private:
  friend class BackendService;
  Caller() = default;
};

}  // namespace handhold::backend
