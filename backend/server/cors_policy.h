// Which web pages may call the API from a browser (--cors-origin, none by default): a request whose
// Origin is one of the configured origins gets Access-Control-Allow-Origin with that origin (never
// "*", and never with credentials: the ticket travels in the Authorization header, not in a
// cookie), and its preflight OPTIONS is answered; any other origin gets no such header, so the
// browser keeps the answer from the page, and its preflight is refused.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/server/http_handler.h"

namespace handhold::backend {

class CorsPolicy {
 public:
  // Origins already checked by NormalisedOrigin.
  explicit CorsPolicy(std::vector<std::string> origins);

  bool Enabled() const { return !origins.empty(); }
  bool Allows(std::string_view origin) const;
  // The header fields every answer to a request from `origin` carries (empty when CORS is off).
  std::vector<std::pair<std::string_view, std::string>> HeadersFor(std::string_view origin) const;
  // The answer to an OPTIONS request: 204 for an allowed origin asking for a method the API has,
  // 403 for any other cross-origin preflight, and the methods for a plain OPTIONS.
  HttpAnswer Preflight(const HttpCall& call) const;

  // "scheme://host[:port]" as browsers send it (lower case, no default port), or "" when `text`
  // is not an http or https origin (a path, a "*", a trailing slash are refused).
  static std::string NormalisedOrigin(std::string_view text);

 private:
  std::vector<std::string> origins;
};

}  // namespace handhold::backend
