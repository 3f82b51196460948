// Fontconfig (through SDL_ttf and librsvg) keeps its parsed configuration for the life of the
// process and never frees it. That is the library's own doing, not a leak of ours, so the leak
// checker of the sanitizer build passes over it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
