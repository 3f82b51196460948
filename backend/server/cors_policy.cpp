/*
 * Decides which browser origins may read the API's answers. NormalisedOrigin brings an origin into
 * the one spelling that Allows later compares exactly, so the constructor must be given its
 * results. HeadersFor supplies the fields that depend on the origin, and Preflight builds the
 * answer to OPTIONS. A successful preflight needs both, because Preflight itself does not add
 * Access-Control-Allow-Origin.
 */
#include "backend/server/cors_policy.h"

#include <algorithm>

#include "backend/protocol/error_code.h"
#include "backend/server/http_router.h"

namespace handhold::backend {

namespace {

// The method test and the Allow field in Preflight spell out the same methods, so a new one has to
// be added in all three places.
constexpr std::string_view kMethods = "GET, HEAD, POST";
// Browsers ask in a preflight before sending Authorization or a JSON Content-Type from another
// origin, and hold the request back unless the field is listed here.
constexpr std::string_view kRequestHeaders = "Authorization, Content-Type, X-Request-Id";

// Expects text already in lower case. Leaving out the slash, the at sign and the star is what
// refuses paths, user names and wildcards.
bool HostCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return lower;
}

}  // namespace

std::string CorsPolicy::NormalisedOrigin(std::string_view text) {
  const std::string origin = Lower(text);
  const auto schemeEnd = origin.find("://");
  if (schemeEnd == std::string::npos) return {};
  const std::string scheme = origin.substr(0, schemeEnd);
  if (scheme != "http" && scheme != "https") return {};
  std::string rest = origin.substr(schemeEnd + 3);
  std::string host;
  std::string port;
  if (!rest.empty() && rest.front() == '[') {
    // An IPv6 address: hex digits and colons inside the brackets.
    const auto close = rest.find(']');
    // The closing bracket at index 1 means nothing stands between the brackets, so "[]" is
    // refused.
    if (close == std::string::npos || close < 2) return {};
    host = rest.substr(0, close + 1);
    for (const char c : host.substr(1, host.size() - 2)) {
      const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
      if (!hex && c != ':' && c != '.') return {};
    }
    rest = rest.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return {};
      port = rest.substr(1);
    }
  } else {
    const auto colon = rest.find(':');
    host = rest.substr(0, colon);
    if (colon != std::string::npos) port = rest.substr(colon + 1);
    if (host.empty() || !std::all_of(host.begin(), host.end(), HostCharacter)) return {};
  }
  // A colon in the rest means a port was announced, so a host followed by a bare colon enters this
  // check and is refused for its empty port.
  if (rest.find(':') != std::string::npos || !port.empty()) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // The length and digit tests come before stoi, which therefore sees at most 99999 and cannot
    // throw.
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), digit) ||
        std::stoi(port) > 65535) {
      return {};
    }
  }
  // Browsers leave out the scheme's default port, so keeping it would make the exact match fail:
  // https with port 443 loses it, https with 8443 keeps it.
  if ((scheme == "https" && port == "443") || (scheme == "http" && port == "80")) port.clear();
  return scheme + "://" + host + (port.empty() ? "" : ":" + port);
}

CorsPolicy::CorsPolicy(std::vector<std::string> origins) : origins(std::move(origins)) {}

bool CorsPolicy::Allows(std::string_view origin) const {
  // Browsers send the origin as NormalisedOrigin writes it, so an exact match is the check.
  return !origin.empty() && std::find(origins.begin(), origins.end(), origin) != origins.end();
}

std::vector<std::pair<std::string_view, std::string>> CorsPolicy::HeadersFor(
    std::string_view origin) const {
  std::vector<std::pair<std::string_view, std::string>> headers;
  if (!Enabled()) return headers;
  // The answer differs by origin, so a shared cache must keep them apart.
  headers.emplace_back("Vary", "Origin");
  if (Allows(origin)) {
    headers.emplace_back("Access-Control-Allow-Origin", std::string(origin));
    // Scripts on another origin can read only a few basic response fields by default, so the
    // request id has to be exposed by name.
    headers.emplace_back("Access-Control-Expose-Headers", "X-Request-Id");
  }
  return headers;
}

HttpAnswer CorsPolicy::Preflight(const HttpCall& call) const {
  // Without an Origin this is no browser preflight, so the answer just lists the methods, whether
  // or not CORS is enabled.
  if (call.origin.empty()) {
    HttpAnswer answer(204, 0, "");
    answer.contentType = {};
    answer.headers.emplace_back("Allow", "GET, HEAD, POST, OPTIONS");
    return answer;
  }
  const std::string_view method = call.accessControlRequestMethod;
  const bool known = method == "GET" || method == "HEAD" || method == "POST";
  // The method is compared with its case, and a missing one counts as unknown. If both origin and
  // method are wrong, the message speaks of the method.
  if (!Allows(call.origin) || !known) {
    HttpAnswer refused = HttpRouter::FailureAnswer(
        403, Failure(ErrorCode::InvalidRequest,
                     known ? "This origin may not call the API; the server's --cors-origin "
                             "lists the ones that may."
                           : "The API takes GET, HEAD and POST only."));
    return refused;
  }
  HttpAnswer answer(204, 0, "");
  answer.contentType = {};
  answer.headers.emplace_back("Access-Control-Allow-Methods", std::string(kMethods));
  answer.headers.emplace_back("Access-Control-Allow-Headers", std::string(kRequestHeaders));
  // The browser may reuse this answer for 600 seconds, so a changed policy can take ten minutes to
  // reach a page.
  answer.headers.emplace_back("Access-Control-Max-Age", "600");
  return answer;
}

}  // namespace handhold::backend
