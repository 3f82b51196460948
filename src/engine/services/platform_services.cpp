/*
 * Gives game code the time, replaceable through the clock field.
 */
#include "engine/services/platform_services.h"

namespace engine {

TimePoint PlatformServices::Now() const {
  return clock ? clock->Now() : std::chrono::system_clock::now();
}

}  // namespace engine
