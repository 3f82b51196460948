// Fontconfig keeps a few hundred bytes of its parsed configuration for the life of the process and
// never frees them; the leak checker of the sanitizer build is told to pass over that library.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
