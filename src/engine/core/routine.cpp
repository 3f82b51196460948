#include "engine/core/routine.h"

#include <exception>

#include <spdlog/spdlog.h>

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // Nothing is thrown across components: the routine ends here and the tick goes on.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    spdlog::error("A routine threw '{}' and was stopped; catch errors inside the routine",
                  e.what());
  } catch (...) {
    spdlog::error("A routine threw and was stopped; catch errors inside the routine");
  }
}

}  // namespace engine
