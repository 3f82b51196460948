/*
 * Gives PersistDataDirectory an empty body, so callers need no platform check.
 */
#include "engine/platform/persistent_storage.h"

namespace engine {

void PersistDataDirectory() {}

}  // namespace engine
