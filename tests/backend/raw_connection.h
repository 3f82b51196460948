// A plain TCP connection to a test server on 127.0.0.1 for the requests no HTTP client library
// would send: broken paths, chunked bodies, pipelined requests, headers dribbled byte by byte.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace handhold::backend::test {

class RawConnection {
 public:
  explicit RawConnection(int port);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool Connected() const { return socket >= 0; }
  // False once the server has closed or reset the connection.
  bool Send(std::string_view bytes);
  // Everything that arrives until `answers` complete HTTP answers are in, the server closes, or
  // `timeout` passes.
  std::string Read(int answers, std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // True when the server closes the connection within `timeout`.
  bool ClosedWithin(std::chrono::milliseconds timeout);

 private:
  int socket = -1;
};

// The HTTP status of the first answer in `text`, 0 if none.
int StatusOf(const std::string& text);
// How many HTTP answers `text` holds.
int AnswerCount(const std::string& text);

}  // namespace handhold::backend::test
