// Live sessions by ticket digest. A session is found by the digest's first eight bytes and then
// proven by comparing the whole digest in constant time; expired sessions read as absent.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "backend/service/secure_hash.h"

namespace handhold::backend {

struct Session {
  Digest ticketHash{};
  std::int64_t playerId = 0;
  std::int64_t expiresAtMillis = 0;
};

class SessionTable {
 public:
  void Put(const Session& session);
  // The live session whose ticket has this digest.
  std::optional<Session> Find(const Digest& ticketHash, std::int64_t nowMillis) const;
  bool HasPrefix(const Digest& ticketHash) const;
  void RemoveExpired(std::int64_t nowMillis);

 private:
  std::unordered_map<std::uint64_t, Session> byPrefix;
};

}  // namespace handhold::backend
