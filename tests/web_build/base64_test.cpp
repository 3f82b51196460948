// The browser's base64 (btoa and atob behind backend/protocol/base64_web.cpp) reads and writes what
// the desktop's OpenSSL one does: RFC 4648 with padding, and nothing more lenient.
#include <string>
#include <string_view>

#include "backend/protocol/base64.h"

void Expect(bool ok, const char* what, std::string_view input);

void CheckBase64() {
  using handhold::backend::DecodeBase64;
  using handhold::backend::EncodeBase64;
  const std::string bytes("\x00\xff\x10replay\x80", 10);
  Expect(EncodeBase64("") == "" && EncodeBase64("f") == "Zg==" && EncodeBase64("foo") == "Zm9v",
         "base64 of the RFC's examples", "f, foo");
  Expect(DecodeBase64(EncodeBase64(bytes)) == bytes, "base64 round trip of every byte", bytes);
  const char* refused[] = {"Zg=", "Zg", "Z g==", "Zg==\n", "Z===", "=Zg=", "Zm9v!A==", "Zm=v"};
  for (const char* text : refused) Expect(!DecodeBase64(text), "base64 refused", text);
}
