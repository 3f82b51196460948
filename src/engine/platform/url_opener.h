// UrlOpener: opens a web address in the user's browser by starting xdg-open with the address as
// its only argument (no shell is involved, so nothing in the address is ever run as a command).
// Only http and https addresses are opened; anything else is refused and logged.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
 public:
  // program is looked up on PATH unless it holds a '/'; tests point it at a recording script.
  explicit UrlOpener(std::string program = "xdg-open");

  // Starts the program on url without waiting for it. True when it was started.
  bool Open(std::string_view url) const;
  // Whether url is an http or https address with a host and no spaces or control characters.
  static bool IsOpenable(std::string_view url);

 private:
  std::string program_;
};

// Opens url in the browser: with xdg-open (see UrlOpener) on the XDG desktops, with SDL_OpenURL
// elsewhere; only http and https addresses either way.
bool OpenUrl(std::string_view url);

}  // namespace engine
