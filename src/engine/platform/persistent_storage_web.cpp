// The data directory of the web build lives in the page's memory file system, over IndexedDB
// (mounted, and read back before the game starts, by the page's start-up script). A copy to
// IndexedDB runs after every save; one asked for while another runs follows it, so the last save
// always reaches storage. The page also copies when it is hidden or left (pagehide).
#include <emscripten.h>

#include "engine/platform/persistent_storage.h"

namespace engine {

void PersistDataDirectory() {
  EM_ASM({
    if (Module.handholdPersist) Module.handholdPersist();
  });
}

}  // namespace engine
