// Linked into every test executable: tests run headless on SDL's dummy drivers and find the
// source tree's content, however they are started (ctest, by hand, under a debugger).
#include <cstdlib>

namespace {
const bool kEnvironmentSet = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("HANDHOLD_SOURCE_DIR", HANDHOLD_TEST_SOURCE_DIR, 0);
  return true;
}();
}  // namespace

// Fontconfig (through SDL_ttf and librsvg) keeps its parsed configuration for the life of the
// process and never frees it; the leak checker of the sanitizer build passes over that library.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
