// Requests a hostile client sends by hand: paths that decode to bytes that are not UTF-8, bodies
// nested thousands deep, chunked bodies past the size limit, several requests in one write. The
// server answers each with a JSON error (or in order) and goes on serving.
#include <gtest/gtest.h>

#include "backend/protocol/json_codec.h"
#include "backend_test_fixture.h"
#include "raw_connection.h"

namespace handhold::backend::test {
namespace {

// Writes raw HTTP text to the fixture's server, so a request arrives exactly as spelled here, and
// reads the raw answer back. Post builds the text, Exchange sends it on a connection of its own,
// and StatusOf and FailureIn take the answer apart. The chunked and pipelined tests hold a
// RawConnection themselves, since they send in pieces or expect several answers from one
// connection. ExpectStillServing then sends a plain request on a new connection, to tell a refusal
// from a server that broke while refusing.
class HostileRequestsTest : public BackendTest {
 protected:
  // One request on a fresh connection; the whole answer.
  std::string Exchange(const std::string& request) {
    RawConnection connection(ServerPort());
    EXPECT_TRUE(connection.Connected());
    connection.Send(request);
    return connection.Read(1);
  }

  static std::string Post(const std::string& path, const std::string& body,
                          const std::string& ticket = "") {
    std::string request = "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (!ticket.empty()) request += "Authorization: Bearer " + ticket + "\r\n";
    return request +
           "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
  }

  // The body starts four bytes after the blank line is found. The last argument turns parse
  // exceptions off, so a body that is not JSON cannot throw here.
  static std::optional<BackendFailure> FailureIn(const std::string& answer) {
    const std::size_t body = answer.find("\r\n\r\n");
    if (body == std::string::npos) return std::nullopt;
    return DecodeFailure(json::parse(answer.substr(body + 4), nullptr, false));
  }

  void ExpectStillServing() {
    const std::string health = Exchange("GET /v1/health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    EXPECT_EQ(StatusOf(health), 200) << health;
  }
};

TEST_P(HostileRequestsTest, PathsThatAreNotUtf8GetAJsonNotFound) {
  // %FF is a byte UTF-8 never uses, %C0%AF an overlong form of a slash, and %ED%A0%80 half of a
  // surrogate pair.
  for (const std::string request :
       {Post("/v1/%FF", "{}"), std::string("GET /%FF HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"),
        Post("/v1/%C0%AF%ED%A0%80", "{}")}) {
    const std::string answer = Exchange(request);
    EXPECT_EQ(StatusOf(answer), 404) << answer;
    const auto failure = FailureIn(answer);
    ASSERT_TRUE(failure.has_value()) << answer;
    EXPECT_EQ(failure->code, static_cast<int>(ErrorCode::InvalidRequest));
  }
  ExpectStillServing();
}

TEST_P(HostileRequestsTest, DeeplyNestedBodiesAreRefusedBeforeTheTicketIsChecked) {
  auto nested = [](int depth) {
    return R"({"functionName": "GetQuickLBDetails", "functionParameter": )" +
           std::string(depth, '[') + std::string(depth, ']') + "}";
  };
  // No ticket is sent, so a 400 instead of a 401 shows that the body was refused first.
  const std::string deep = Exchange(Post("/v1/function", nested(6000)));
  EXPECT_EQ(StatusOf(deep), 400) << deep;
  const auto failure = FailureIn(deep);
  ASSERT_TRUE(failure.has_value()) << deep;
  EXPECT_EQ(failure->code, static_cast<int>(ErrorCode::InvalidRequest));
  // The enclosing object is a level too: kMaxJsonDepth - 1 arrays inside it make exactly
  // kMaxJsonDepth levels, the deepest body expected to pass.
  EXPECT_EQ(StatusOf(Exchange(Post("/v1/function", nested(kMaxJsonDepth - 1)))), 401)
      << "nesting the protocol can use reaches the ticket check";
  ExpectStillServing();
}

TEST_P(HostileRequestsTest, ChunkedBodiesAreHeldToTheBodyLimit) {
  RawConnection connection(ServerPort());
  connection.Send(
      "POST /v1/display-name HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n");
  // Chunk sizes are written in hex, so "1000" announces the 0x1000 = 4096 spaces that follow. No
  // closing zero-size chunk is ever sent, so the answer has to come while the body is still open.
  const std::string chunk = "1000\r\n" + std::string(0x1000, ' ') + "\r\n";
  // 1 MiB offered in 4 KiB chunks; the server stops reading long before the end.
  for (int i = 0; i < 256 && connection.Send(chunk); ++i) {
  }
  const std::string answer = connection.Read(1);
  EXPECT_EQ(StatusOf(answer), 413) << answer.substr(0, 200);
  ExpectStillServing();
}

TEST_P(HostileRequestsTest, PipelinedRequestsAreAnsweredInOrder) {
  RawConnection connection(ServerPort());
  const std::string health = "GET /v1/health HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  // The middle request has no ticket, so its 401 stands out between two 200s and a swapped order
  // would show.
  connection.Send(health + Post("/v1/time", "{}") + health);
  const std::string answers = connection.Read(3);
  ASSERT_EQ(AnswerCount(answers), 3) << answers;
  // Searching from 1 skips the first answer's own status line at offset 0. The count asserted
  // above keeps both positions from being npos, on which substr would throw.
  const std::size_t second = answers.find("HTTP/1.1", 1);
  const std::size_t third = answers.find("HTTP/1.1", second + 1);
  EXPECT_EQ(StatusOf(answers), 200);
  EXPECT_EQ(StatusOf(answers.substr(second)), 401) << "the time request, without a ticket";
  EXPECT_EQ(StatusOf(answers.substr(third)), 200);
}

INSTANTIATE_TEST_SUITE_P(Transports, HostileRequestsTest, ::testing::Values(TransportKind::Http),
                         TransportName);

}  // namespace
}  // namespace handhold::backend::test
