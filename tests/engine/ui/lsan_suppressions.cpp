// Fontconfig keeps a few hundred bytes of its parsed configuration for the life of the process and
// never frees them; that is fontconfig's own doing, not a leak of ours, so the leak checker of the
// sanitizer build is told to pass over it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
