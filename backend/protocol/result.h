// Result<T>: the value of a backend request or the failure that replaced it. Requests never throw;
// every answer, in-process or over the wire, is one of these.
#pragma once

#include <string>
#include <utility>
#include <variant>

#include "backend/protocol/error_code.h"

namespace handhold::backend {

// A refused or failed request: the numeric code the client inspects and a report for the log.
struct BackendFailure {
  int code = 0;
  std::string message;
};

inline BackendFailure Failure(ErrorCode code, std::string message) {
  return BackendFailure{static_cast<int>(code), std::move(message)};
}

template <typename T>
class Result {
 public:
  Result(T value) : state(std::move(value)) {}
  Result(BackendFailure failure) : state(std::move(failure)) {}

  bool Ok() const { return std::holds_alternative<T>(state); }
  const T& Value() const { return std::get<T>(state); }
  T& Value() { return std::get<T>(state); }
  const BackendFailure& Error() const { return std::get<BackendFailure>(state); }

 private:
  std::variant<T, BackendFailure> state;
};

}  // namespace handhold::backend
