/*
 * Keeps sessions in a map keyed by a digest's prefix; Find tests expiry itself, so its answer does
 * not depend on when RemoveExpired last ran.
 */
#include "backend/service/session_table.h"

#include <iterator>

namespace handhold::backend {

void SessionTable::Put(const Session& session) {
  byPrefix[DigestPrefix(session.ticketHash)] = session;
}

std::optional<Session> SessionTable::Find(const Digest& ticketHash, std::int64_t nowMillis) const {
  auto it = byPrefix.find(DigestPrefix(ticketHash));
  if (it == byPrefix.end()) return std::nullopt;
  if (!ConstantTimeEqual(it->second.ticketHash, ticketHash)) return std::nullopt;
  // The expiry instant already counts as expired: with expiresAtMillis 1000, a session is found at
  // 999 and absent at 1000.
  if (it->second.expiresAtMillis <= nowMillis) return std::nullopt;
  return it->second;
}

// An expired session not yet removed still counts here.
bool SessionTable::HasPrefix(const Digest& ticketHash) const {
  return byPrefix.count(DigestPrefix(ticketHash)) > 0;
}

void SessionTable::RemoveExpired(std::int64_t nowMillis) {
  std::erase_if(byPrefix,
                [&](const auto& item) { return item.second.expiresAtMillis <= nowMillis; });
}

}  // namespace handhold::backend
