// The built web folder served beside the API (--web-root): the right types for a web build's
// files, revalidation by ETag and date, precompressed siblings, HEAD, the API's paths first, and
// nothing outside the folder whatever the path (encoded dots, hidden names, links out, big files).
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <thread>

#include "backend/server/web_folder.h"
#include "backend_test_fixture.h"
#include "raw_connection.h"

namespace handhold::backend::test {
namespace {

struct Reply {
  int status = 0;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  // A missing header reads as an empty string, so comparing with "" checks that it was not sent.
  std::string Header(const std::string& name) const {
    const auto it = headers.find(name);
    return it == headers.end() ? "" : it->second;
  }
};

class WebFolderTest : public BackendTest {
 protected:
  // The base fixture starts a server without a web folder. The files are laid out next, and
  // webRoot is set before Restart, which brings up a server that has it.
  void SetUp() override {
    BackendTest::SetUp();
    site = folder / "site";
    Put("index.html", "<!doctype html><title>Handhold</title>");
    Put("handhold.js", "console.log('climb');");
    // The length is given because the text starts with a NUL; as a plain C string it would be
    // empty.
    Put("handhold.wasm", std::string("\0asm\1\0\0\0", 8));
    Put("handhold.data", "packed content");
    Put("manifest.webmanifest", R"({"name":"Handhold"})");
    Put("sw.js", "self.addEventListener('fetch', () => {});");
    Put("icons/icon-192.png", "\x89PNG");
    // The siblings hold different words, not real compressed data, so the body alone shows which
    // file was sent.
    Put("app.js", "plain script");
    Put("app.js.gz", "gzip bytes");
    Put("app.js.br", "brotli bytes");
    Put("only-gzip.css", "body{}");
    Put("only-gzip.css.gz", "gzip css");
    // The word SECRET marks files that must not be served; the tests search the replies for it.
    Put(".env", "SECRET in a hidden file");
    Put("sub/index.html", "<p>sub</p>");
    std::ofstream(folder / "secret.txt") << "SECRET outside the folder";
    // One link leads to a file outside, one to the whole parent folder, and the third, a relative
    // one, resolves beside itself and so stays inside.
    std::filesystem::create_symlink(folder / "secret.txt", site / "link-out");
    std::filesystem::create_symlink(folder, site / "folder-out");
    std::filesystem::create_symlink("index.html", site / "link-in");
    // Sparse: past the limit without filling the disk.
    std::ofstream(site / "huge.data").close();
    std::filesystem::resize_file(site / "huge.data", WebFolder::kMaxFileBytes + 1);
    httpOptions.webRoot = site.string();
    Restart(TestOptions());
  }

  // Creates missing parent folders first, which on the first call also makes the site folder
  // itself. Binary mode keeps the bytes as given, and an existing file is replaced.
  void Put(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories((site / name).parent_path());
    std::ofstream(site / name, std::ios::binary) << bytes;
  }

  // Writes the request by hand, so a target such as /../secret.txt reaches the server exactly as
  // spelled; an ordinary client may tidy it first. The extra text must be whole header lines, each
  // with its own line ending.
  Reply Fetch(const std::string& method, const std::string& target, const std::string& extra = "") {
    RawConnection connection(ServerPort());
    connection.Send(method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra +
                    "Connection: close\r\n\r\n");
    const std::string text = connection.Read(1);
    Reply reply;
    reply.status = StatusOf(text);
    const std::size_t end = text.find("\r\n\r\n");
    // Without the blank line that ends the headers, only the status is filled in.
    if (end == std::string::npos) return reply;
    reply.body = text.substr(end + 4);
    // Starts after the status line. The last header's line ends where the blank line begins, so
    // the loop stops there without reading into the body.
    std::size_t at = text.find("\r\n") + 2;
    while (at < end) {
      const std::size_t lineEnd = text.find("\r\n", at);
      const std::string line = text.substr(at, lineEnd - at);
      const std::size_t colon = line.find(':');
      std::string name = line.substr(0, colon);
      // Header names ignore case, so they are stored in one form. The cast is needed because
      // tolower is undefined for negative char values.
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      // Skips the colon and the one space after it. A header sent twice keeps only its last value
      // here.
      reply.headers[name] = line.substr(colon + 2);
      at = lineEnd + 2;
    }
    return reply;
  }

  std::filesystem::path site;
};

TEST_P(WebFolderTest, TheBuildsFilesAreServedWithTheirTypes) {
  struct Case {
    const char* target;
    const char* type;
    std::string bodyStart;
  };
  // The type follows the requested name: link-in has no extension and gets the general type
  // although it leads to an HTML page. A query does not change the file, and a folder with its
  // slash answers with its index page.
  const Case cases[] = {
      {"/", "text/html; charset=utf-8", "<!doctype html>"},
      {"/index.html", "text/html; charset=utf-8", "<!doctype html>"},
      {"/index.html?v=3", "text/html; charset=utf-8", "<!doctype html>"},
      {"/handhold.js", "text/javascript; charset=utf-8", "console.log"},
      {"/handhold.wasm", "application/wasm", std::string("\0asm", 4)},
      {"/handhold.data", "application/octet-stream", "packed"},
      {"/manifest.webmanifest", "application/manifest+json", "{\"name\""},
      {"/sw.js", "text/javascript; charset=utf-8", "self."},
      {"/icons/icon-192.png", "image/png", "\x89PNG"},
      {"/sub/", "text/html; charset=utf-8", "<p>sub"},
      {"/link-in", "application/octet-stream", "<!doctype html>"},  // a link inside is fine
  };
  for (const Case& c : cases) {
    const Reply reply = Fetch("GET", c.target);
    ASSERT_EQ(reply.status, 200) << c.target;
    EXPECT_EQ(reply.Header("content-type"), c.type) << c.target;
    // A search from the end limited to position 0 is a test for how the body starts.
    EXPECT_EQ(reply.body.rfind(c.bodyStart, 0), 0u) << c.target;
    // With no-cache a browser may keep a copy but has to ask again before using it, so the tag and
    // date checked below are what make that question cheap.
    EXPECT_EQ(reply.Header("cache-control"), "no-cache") << c.target;
    EXPECT_EQ(reply.Header("x-content-type-options"), "nosniff") << c.target;
    EXPECT_FALSE(reply.Header("etag").empty()) << c.target;
    EXPECT_FALSE(reply.Header("last-modified").empty()) << c.target;
  }
  // Without the slash, relative links in the page would resolve against the parent, so the browser
  // is sent to the folder's own address.
  const Reply folderWithoutSlash = Fetch("GET", "/sub");
  EXPECT_EQ(folderWithoutSlash.status, 301);
  EXPECT_EQ(folderWithoutSlash.Header("location"), "/sub/");
  // A browser reads a location that starts with two slashes as a host name, so the doubled slash
  // must be reduced to one.
  EXPECT_EQ(Fetch("GET", "//sub").Header("location"), "/sub/") << "never a //host redirect";

  // HEAD gives the length a GET would have, the eight bytes written in SetUp, but no body.
  const Reply head = Fetch("HEAD", "/handhold.wasm");
  EXPECT_EQ(head.status, 200);
  EXPECT_EQ(head.Header("content-length"), "8");
  EXPECT_TRUE(head.body.empty());
  EXPECT_EQ(Fetch("POST", "/index.html").status, 405);
}

TEST_P(WebFolderTest, NothingOutsideTheFolderIsServed) {
  // Here %2e is a dot, %2F a slash, %5c a backslash and %00 a NUL. Some targets stay inside the
  // folder and are refused for another reason: a hidden name, a file that does not exist, or one a
  // byte over the size limit. The last gives the target as a full URL.
  const char* targets[] = {
      "/../secret.txt",
      "/sub/../../secret.txt",
      "/%2e%2e/secret.txt",
      "/%2E%2E%2Fsecret.txt",
      "/sub/%2e%2e/%2e%2e/secret.txt",
      "/..%5csecret.txt",
      "/.env",
      "/sub/../.env",
      "/%2eenv",
      "/link-out",
      "/folder-out/secret.txt",
      "/index.html%00.png",
      "/missing.js",
      "/huge.data",
      "http://127.0.0.1/../secret.txt",
  };
  for (const char* target : targets) {
    const Reply reply = Fetch("GET", target);
    EXPECT_EQ(reply.status, 404) << target;
    // The body is searched as well, since a 404 status alone would not show that no content came
    // with it.
    EXPECT_EQ(reply.body.find("SECRET"), std::string::npos) << target;
  }
}

TEST_P(WebFolderTest, TheApiKeepsItsPaths) {
  const Reply health = Fetch("GET", "/v1/health");
  EXPECT_EQ(health.status, 200);
  EXPECT_EQ(health.Header("content-type"), "application/json");
  // The folder does have an index.html, but under the API's prefix it must not be looked up; the
  // JSON type shows who answered.
  const Reply unknown = Fetch("GET", "/v1/index.html");
  EXPECT_EQ(unknown.status, 404);
  EXPECT_EQ(unknown.Header("content-type"), "application/json") << "the API's own 404";
}

TEST_P(WebFolderTest, UnchangedFilesAnswer304) {
  const Reply first = Fetch("GET", "/handhold.wasm");
  const std::string etag = first.Header("etag");
  const std::string date = first.Header("last-modified");
  struct Case {
    std::string header;
    int status;
  };
  // A tag matches inside a list, with the weak W/ prefix, or through the star, which stands for
  // any existing file. A date that can't be parsed is ignored, so the file is sent in full.
  const Case cases[] = {
      {"If-None-Match: " + etag + "\r\n", 304},
      {"If-None-Match: \"other\", " + etag + "\r\n", 304},
      {"If-None-Match: W/" + etag + "\r\n", 304},
      {"If-None-Match: *\r\n", 304},
      {"If-None-Match: \"other\"\r\n", 200},
      {"If-Modified-Since: " + date + "\r\n", 304},
      {"If-Modified-Since: Thu, 01 Jan 1970 00:00:00 GMT\r\n", 200},
      {"If-Modified-Since: yesterday\r\n", 200},
      // The tag decides when both are sent.
      {"If-None-Match: \"other\"\r\nIf-Modified-Since: " + date + "\r\n", 200},
  };
  for (const Case& c : cases) {
    const Reply reply = Fetch("GET", "/handhold.wasm", c.header);
    EXPECT_EQ(reply.status, c.status) << c.header;
    // A 304 carries no body but repeats the tag, so the browser can tell which copy is still good.
    if (c.status == 304) {
      EXPECT_TRUE(reply.body.empty()) << c.header;
      EXPECT_EQ(reply.Header("etag"), etag) << c.header;
    }
  }
  // A rebuilt file is a new tag.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // The new file has 15 bytes where the old one had 8, and the pause gives it a later time, so
  // both its size and its date differ from what the old tag was made for.
  Put("handhold.wasm", std::string("\0asm\1\0\0\0rebuilt", 15));
  EXPECT_EQ(Fetch("GET", "/handhold.wasm", "If-None-Match: " + etag + "\r\n").status, 200);
}

TEST_P(WebFolderTest, APrecompressedSiblingIsSentWhenTheBrowserTakesIt) {
  struct Case {
    const char* target;
    const char* acceptEncoding;  // nullptr sends none
    const char* body;
    const char* encoding;  // "" for none
  };
  // When both are accepted, br wins over gzip, and q=0 rules br out. Accepting br does not help a
  // file that has only a .gz sibling, and a file without siblings goes out plain.
  const Case cases[] = {
      {"/app.js", "gzip, deflate, br", "brotli bytes", "br"},
      {"/app.js", "gzip", "gzip bytes", "gzip"},
      {"/app.js", "br;q=0, gzip;q=0.8", "gzip bytes", "gzip"},
      {"/app.js", "identity", "plain script", ""},
      {"/app.js", nullptr, "plain script", ""},
      {"/only-gzip.css", "br, gzip", "gzip css", "gzip"},
      {"/index.html", "br, gzip", "<!doctype html><title>Handhold</title>", ""},
  };
  for (const Case& c : cases) {
    // A null pointer leaves the whole header out, which is a different request from one that asks
    // for identity.
    const std::string header =
        c.acceptEncoding ? "Accept-Encoding: " + std::string(c.acceptEncoding) + "\r\n" : "";
    const Reply reply = Fetch("GET", c.target, header);
    ASSERT_EQ(reply.status, 200) << c.target << " " << header;
    EXPECT_EQ(reply.body, c.body) << header;
    EXPECT_EQ(reply.Header("content-encoding"), c.encoding) << header;
    // Expected on plain answers too: a shared cache has to know that the choice depends on this
    // header, or it could hand one browser's form to another.
    EXPECT_EQ(reply.Header("vary"), "Accept-Encoding") << header;
    EXPECT_EQ(reply.Header("content-type").rfind("text/", 0), 0u)
        << "the type of what it unpacks to: " << header;
  }
  // With a common tag, a browser holding the br form could be told that its copy also matches the
  // plain one.
  EXPECT_NE(Fetch("GET", "/app.js", "Accept-Encoding: br\r\n").Header("etag"),
            Fetch("GET", "/app.js").Header("etag"))
      << "each form of a file has its own tag";
}

TEST_P(WebFolderTest, WithCorsTheFilesVaryByOriginToo) {
  // The option is read by the server started in Restart; webRoot is still set from SetUp, so the
  // same files are served.
  httpOptions.corsOrigins = {"https://play.example.org"};
  Restart(TestOptions());
  const Reply reply =
      Fetch("GET", "/app.js", "Origin: https://play.example.org\r\nAccept-Encoding: gzip\r\n");
  EXPECT_EQ(reply.status, 200);
  // Fetch keeps only the last of repeated headers, so both names have to arrive in a single Vary
  // line to pass.
  EXPECT_EQ(reply.Header("vary"), "Accept-Encoding, Origin") << "both, not the last one set";
  EXPECT_EQ(reply.Header("access-control-allow-origin"), "https://play.example.org");
}

// The tests speak raw HTTP to the server's port, so only that transport is used.
INSTANTIATE_TEST_SUITE_P(Transports, WebFolderTest, ::testing::Values(TransportKind::Http),
                         TransportName);

}  // namespace
}  // namespace handhold::backend::test
