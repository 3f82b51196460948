// BackendError: what every failed backend request hands its failure callback: the service's
// numeric code, which the game sorts into "log out" and "carry on", and a report for the log.
#pragma once

#include <string>

namespace handhold {

struct BackendError {
  int code = 0;
  std::string errorReport;
};

}  // namespace handhold
