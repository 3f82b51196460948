/*
 * Speaks raw bytes over a blocking IPv4 loopback socket and collects whatever comes back as text.
 * The constructor connects, and a descriptor of -1 records failure, so callers check Connected
 * before using the rest. Read and ClosedWithin both consume incoming bytes, so what one has
 * drained the other does not see. StatusOf and AnswerCount work only on text already read.
 */
#include "raw_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace handhold::backend::test {

RawConnection::RawConnection(int port) {
  socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(socket);
    socket = -1;
  }
}

RawConnection::~RawConnection() {
  if (socket >= 0) ::close(socket);
}

bool RawConnection::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
    // into an error return; SIGPIPE would end the whole test program.
    const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

std::string RawConnection::Read(int answers, std::chrono::milliseconds timeout) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Complete once the answers' headers and their Content-Length bodies are all in.
  auto complete = [&] {
    std::size_t at = 0;
    for (int i = 0; i < answers; ++i) {
      const std::size_t headerEnd = text.find("\r\n\r\n", at);
      if (headerEnd == std::string::npos) return false;
      std::size_t length = 0;
      const std::size_t field = text.find("Content-Length: ", at);
      if (field != std::string::npos && field < headerEnd) {
        length = std::strtoul(text.c_str() + field + 16, nullptr, 10);
      }
      // The next answer starts after the blank line and the body: a header end at 40 with a length
      // of 5 gives 40 + 4 + 5 = 49. Without a Content-Length before the blank line the body counts
      // as empty.
      at = headerEnd + 4 + length;
      if (at > text.size()) return false;
    }
    return true;
  };
  while (!complete()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd ready{socket, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[65536];
    const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

bool RawConnection::ClosedWithin(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd ready{socket, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
    char buffer[4096];
    const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
    // Arriving data is discarded and the wait goes on; an orderly close (0) and a reset (-1) both
    // count as closed.
    if (got <= 0) return true;
  }
}

int StatusOf(const std::string& text) {
  // "HTTP/1.1 200" is 12 characters long and its status starts at offset 9.
  if (text.rfind("HTTP/1.", 0) != 0 || text.size() < 12) return 0;
  return std::atoi(text.c_str() + 9);
}

int AnswerCount(const std::string& text) {
  int count = 0;
  for (std::size_t at = text.find("HTTP/1."); at != std::string::npos;
       at = text.find("HTTP/1.", at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace handhold::backend::test
