// A built web folder served by handhold-backend itself (--web-root DIR), so one command gives a
// playable game on a phone on the same network: GET and HEAD of the files under the folder, with
// their content types (.wasm as application/wasm), ETag, Last-Modified and Cache-Control: no-cache
// (the names carry no hash, so a browser revalidates, and a 304 costs a few bytes), and a
// precompressed sibling (FILE.br, FILE.gz) when the browser takes it. Nothing outside the folder
// is ever served: ".." and hidden names are refused, and the file's real path (symbolic links
// followed) must lie in the folder's real path. Files above a size limit are refused.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "backend/server/http_handler.h"

namespace handhold::backend {

class WebFolder {
 public:
  static constexpr std::uint64_t kMaxFileBytes = 256ull << 20;

  // `root` must be a folder; its real path is taken once, here.
  explicit WebFolder(const std::string& root, std::uint64_t maxFileBytes = kMaxFileBytes);

  // Whether the folder could be opened; else every request is a 404.
  bool Usable() const { return !root.empty(); }
  // The answer to a GET or HEAD of `call.target` (a 404 for anything it does not serve).
  HttpAnswer Answer(const HttpCall& call) const;

  // The type a browser must be told for a file of that name.
  static std::string_view ContentTypeOf(std::string_view name);

 private:
  std::string root;  // real path, no trailing slash
  std::uint64_t maxFileBytes;
};

}  // namespace handhold::backend
