/*
 * Serves static files from one folder over HTTP. The constructor resolves the folder once; Answer
 * then decodes and checks the request path, resolves it on disk, and opens the file or a
 * precompressed sibling. Paths are checked twice, first as text and then as real paths after links
 * are followed. Size, date and ETag come from the opened descriptor, so the headers describe the
 * file that is sent. Most refusals give the same 404, which tells a client nothing about the
 * reason.
 */
#include "backend/server/web_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "backend/protocol/log_text.h"
#include "backend/server/http_router.h"
#include "backend/server/server_metrics.h"

namespace handhold::backend {

namespace {

struct Encoding {
  std::string_view token;   // in Accept-Encoding and Content-Encoding
  std::string_view suffix;  // of the precompressed sibling
};
// Brotli first: smaller, and every browser that sends "br" decodes it.
constexpr std::array<Encoding, 2> kEncodings = {{{"br", ".br"}, {"gzip", ".gz"}}};

// Builds the short text answers, counted under the web endpoint like the files themselves.
HttpAnswer Plain(int status, std::string_view text) {
  HttpAnswer answer(status, 0, std::string(text) + "\n");
  answer.contentType = "text/plain; charset=utf-8";
  answer.endpoint = ServerMetrics::kWebEndpoint;
  return answer;
}

HttpAnswer NotFound() {
  return Plain(404, "Not found.");
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // Changes ASCII letters only, so the result does not depend on the locale and UTF-8 bytes pass
    // through.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Whether Accept-Encoding takes `token` (listed, or "*", without q=0).
bool Accepts(std::string_view header, std::string_view token) {
  const std::string lower = Lower(header);
  std::size_t at = 0;
  while (at <= lower.size()) {
    // Without a further comma the item runs to the end of the text, and at then moves past it,
    // which ends the loop.
    const std::size_t end = std::min(lower.find(',', at), lower.size());
    std::string_view item = std::string_view(lower).substr(at, end - at);
    at = end + 1;
    const std::size_t semicolon = item.find(';');
    std::string_view name = item.substr(0, semicolon);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (name != token && name != "*") continue;
    if (semicolon == std::string_view::npos) return true;
    std::string_view parameters = item.substr(semicolon + 1);
    const std::size_t q = parameters.find("q=");
    if (q == std::string_view::npos) return true;
    // The first matching item decides. For "gzip;q=0, br" the token gzip reads 0 and is refused,
    // while br has no parameters and is taken.
    return std::strtod(std::string(parameters.substr(q + 2)).c_str(), nullptr) > 0;
  }
  return false;
}

// "Sun, 06 Nov 1994 08:49:37 GMT"
std::string HttpDate(std::time_t time) {
  std::tm utc{};
  gmtime_r(&time, &utc);
  // The date takes 29 characters, so 40 leave room for it and the closing zero.
  char text[40];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
  return text;
}

std::optional<std::time_t> ParseHttpDate(std::string_view text) {
  std::tm utc{};
  const std::string copy(text);
  const char* end = strptime(copy.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &utc);
  // Text left over after GMT makes the date invalid, and an empty header fails as well. The caller
  // then treats the request as having no date.
  if (!end || *end != '\0') return std::nullopt;
  return timegm(&utc);
}

bool EtagListed(std::string_view header, const std::string& etag) {
  // A bare star matches whatever exists, but a star between quotes is just part of a tag.
  if (header.find('*') != std::string_view::npos && Lower(header).find('"') == std::string::npos) {
    return true;
  }
  // Weak comparison, as If-None-Match asks: W/"x" matches "x".
  std::size_t at = 0;
  while ((at = header.find('"', at)) != std::string_view::npos) {
    const std::size_t close = header.find('"', at + 1);
    if (close == std::string_view::npos) return false;
    // The search starts at the opening quote, so a W/ in front is skipped, and the comparison
    // includes both quotes.
    if (header.substr(at, close - at + 1) == etag) return true;
    at = close + 1;
  }
  return false;
}

// A path segment percent-encoded for a Location header.
std::string Encoded(std::string_view segment) {
  std::string out;
  for (const char c : segment) {
    // Unsigned, so that a byte above 0x7F prints as two hex digits: the UTF-8 bytes of é become
    // %C3%A9.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    out += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return out;
}

// The real path of `path` when it lies inside `root` (or is it), else nullopt.
std::optional<std::string> Inside(const std::string& root, const std::string& path) {
  // realpath follows links and removes "..", and fails when the path does not exist, so a link
  // pointing out of the folder shows its true target here.
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return std::nullopt;
  std::string resolved(real);
  std::free(real);
  // The added slash keeps neighbours out: with root /srv/web, the path /srv/web-old/a does not
  // match.
  if (resolved == root || resolved.starts_with(root + "/")) return resolved;
  return std::nullopt;
}

// Closes nothing by itself; Answer passes the descriptor on to an OpenFile.
struct Opened {
  int descriptor = -1;
  struct stat info {};
};

// Opens a regular file at a real path; the descriptor's own stat, so what is sent is what was
// checked.
std::optional<Opened> OpenRegular(const std::string& path) {
  Opened opened;
  // The path is already resolved, so O_NOFOLLOW makes the open fail if its last part has since
  // become a link. O_CLOEXEC keeps the descriptor out of programs the server starts.
  opened.descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (opened.descriptor < 0) return std::nullopt;
  if (::fstat(opened.descriptor, &opened.info) != 0 || !S_ISREG(opened.info.st_mode)) {
    ::close(opened.descriptor);
    return std::nullopt;
  }
  return opened;
}

}  // namespace

// A folder that cannot be opened is logged, not thrown, so the server still starts. Keeping the
// real path matters because Inside compares it with other real paths.
WebFolder::WebFolder(const std::string& folder, std::uint64_t maxFileBytes)
    : maxFileBytes(maxFileBytes) {
  struct stat info {};
  char* real = ::realpath(folder.c_str(), nullptr);
  if (real && ::stat(real, &info) == 0 && S_ISDIR(info.st_mode)) {
    root = real;
    if (root.size() > 1 && root.back() == '/') root.pop_back();
  } else {
    spdlog::error("the web folder {} cannot be opened; its files are not served", LogSafe(folder));
  }
  std::free(real);
}

std::string_view WebFolder::ContentTypeOf(std::string_view name) {
  static constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
      {".html", "text/html; charset=utf-8"},
      {".htm", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".wasm", "application/wasm"},
      {".data", "application/octet-stream"},
      {".json", "application/json"},
      {".map", "application/json"},
      {".webmanifest", "application/manifest+json"},
      {".css", "text/css; charset=utf-8"},
      {".txt", "text/plain; charset=utf-8"},
      {".xml", "application/xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".webp", "image/webp"},
      {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},
      {".ogg", "audio/ogg"},
      {".opus", "audio/ogg"},
      {".mp3", "audio/mpeg"},
      {".m4a", "audio/mp4"},
      {".wav", "audio/wav"},
      {".woff2", "font/woff2"},
      {".woff", "font/woff"},
      {".ttf", "font/ttf"},
      {".otf", "font/otf"},
      {".gz", "application/gzip"},
  };
  const std::string lower = Lower(name);
  for (const auto& [extension, type] : kTypes) {
    // Looks at the end of the lowercased name, so "App.JS" counts as JavaScript. A name without a
    // known ending is sent as plain bytes.
    if (lower.ends_with(extension)) return type;
  }
  return "application/octet-stream";
}

HttpAnswer WebFolder::Answer(const HttpCall& call) const {
  if (!Usable()) return NotFound();
  const std::string path = DecodedPath(call.target);
  if (path.empty() || path.front() != '/') return NotFound();
  // The path's segments, refused whole when one could leave the folder or names a hidden file.
  std::vector<std::string_view> segments;
  std::string_view rest(path);
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view segment = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    // Empty and "." segments vanish: "/a//b/./c" becomes a, b, c.
    if (segment.empty() || segment == ".") continue;
    // The leading dot covers ".." as well as hidden names.
    if (segment.front() == '.' && segment != ".well-known") return NotFound();
    for (const char c : segment) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '\\') return NotFound();
    }
    segments.push_back(segment);
  }
  std::string relative;
  for (const std::string_view segment : segments) {
    relative += '/';
    relative += segment;
  }
  // Read from the path because the segments no longer show a trailing slash.
  const bool folderAsked = path.back() == '/';
  std::optional<std::string> real = Inside(root, root + relative);
  if (!real) return NotFound();
  struct stat info {};
  if (::stat(real->c_str(), &info) != 0) return NotFound();
  if (S_ISDIR(info.st_mode)) {
    if (!folderAsked) {
      // The folder's own address ends in a slash, so its page's relative links resolve in it.
      std::string location;
      // Built from the checked segments, so it begins with exactly one slash. A request for
      // "//docs" redirects to "/docs/", not to a host named docs.
      for (const std::string_view segment : segments) location += "/" + Encoded(segment);
      HttpAnswer moved = Plain(301, "Moved.");
      moved.headers.emplace_back("Location", location + "/");
      return moved;
    }
    relative += "/index.html";
    // Checked again, since index.html may itself be a link leading elsewhere.
    real = Inside(root, root + relative);
    if (!real) return NotFound();
  }
  // The plain file must open even when a compressed one will replace it, so a lone .gz is not
  // served under the plain name.
  std::optional<Opened> file = OpenRegular(*real);
  if (!file) return NotFound();
  auto descriptor =
      std::make_shared<OpenFile>(file->descriptor, static_cast<std::uint64_t>(file->info.st_size));
  // A precompressed sibling the browser takes, when it is there and in the folder too.
  std::string_view contentEncoding;
  // A sibling that is missing, outside the folder or not a regular file just moves on to the next
  // encoding, and in the end to the plain file.
  for (const Encoding& encoding : kEncodings) {
    if (!Accepts(call.acceptEncoding, encoding.token)) continue;
    const auto sibling = Inside(root, *real + std::string(encoding.suffix));
    if (!sibling) continue;
    std::optional<Opened> packed = OpenRegular(*sibling);
    if (!packed) continue;
    descriptor = std::make_shared<OpenFile>(packed->descriptor,
                                            static_cast<std::uint64_t>(packed->info.st_size));
    // From here on date and ETag describe the packed file, matching the bytes to be sent.
    file->info = packed->info;
    contentEncoding = encoding.token;
    break;
  }
  // Applies to the chosen file, so a small compressed sibling may be served for an original above
  // the limit.
  if (descriptor->size > maxFileBytes) {
    spdlog::warn("web file {} is larger than {} bytes; not served", LogSafe(relative),
                 maxFileBytes);
    return NotFound();
  }
  const std::int64_t mtimeNanos =
      static_cast<std::int64_t>(file->info.st_mtim.tv_sec) * 1'000'000'000 +
      file->info.st_mtim.tv_nsec;
  // Size and time are in hex, so 4096 bytes sent as brotli give "1000-...-br". The suffix keeps
  // the encodings of one page apart, and nanoseconds tell apart two edits within a second.
  const std::string etag = fmt::format("\"{:x}-{:x}{}{}\"", descriptor->size, mtimeNanos,
                                       contentEncoding.empty() ? "" : "-", contentEncoding);
  HttpAnswer answer(200, 0, "");
  answer.endpoint = ServerMetrics::kWebEndpoint;
  // Taken from the requested name, so app.wasm sent from app.wasm.br is still application/wasm.
  answer.contentType = ContentTypeOf(relative);
  answer.headOnly = call.method == "HEAD";
  // no-cache lets a browser keep the file but makes it ask each time, which the ETag answers
  // cheaply. Vary stops a cache from giving a brotli copy to a client that cannot read it.
  answer.headers = {{"ETag", etag},
                    {"Last-Modified", HttpDate(file->info.st_mtim.tv_sec)},
                    {"Cache-Control", "no-cache"},
                    {"Vary", "Accept-Encoding"},
                    {"X-Content-Type-Options", "nosniff"}};
  if (!contentEncoding.empty()) {
    answer.headers.emplace_back("Content-Encoding", std::string(contentEncoding));
  }
  // If-None-Match wins over If-Modified-Since when both are sent.
  bool unchanged = false;
  if (!call.ifNoneMatch.empty()) {
    unchanged = EtagListed(call.ifNoneMatch, etag);
  } else if (const auto since = ParseHttpDate(call.ifModifiedSince)) {
    // Compared in whole seconds because HTTP dates carry no fractions.
    unchanged = file->info.st_mtim.tv_sec <= *since;
  }
  if (unchanged) {
    // A 304 has no body, so the type is cleared and the file is not attached; the headers remain.
    answer.status = 304;
    answer.contentType = {};
    return answer;
  }
  answer.file = std::move(descriptor);
  return answer;
}

}  // namespace handhold::backend
