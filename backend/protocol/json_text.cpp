#include "backend/protocol/json_text.h"

#include <charconv>

namespace handhold::backend {

namespace {

void AppendNumber(std::string& out, std::int64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// Printable ASCII with nothing to escape: copied as it stands.
bool Plain(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') return false;
  }
  return true;
}

}  // namespace

std::string JsonText(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

void AppendJsonString(std::string& out, std::string_view text) {
  if (Plain(text)) {
    out += '"';
    out.append(text);
    out += '"';
    return;
  }
  // Escapes and other scripts are rare in names: the tree's own writer does them exactly.
  out += JsonText(json(std::string(text)));
}

std::string ToJsonText(const LeaderboardResult& result) {
  std::string out;
  // About what an entry takes: an id of 16, a name of up to 25 and the numbers.
  out.reserve(32 + result.entries.size() * 96);
  out += "{\"entries\":[";
  bool first = true;
  for (const LeaderboardEntry& entry : result.entries) {
    out += first ? "{" : ",{";
    first = false;
    if (entry.displayName) {
      out += "\"displayName\":";
      AppendJsonString(out, *entry.displayName);
      out += ',';
    }
    out += "\"playerId\":";
    AppendJsonString(out, entry.playerId);
    out += ",\"position\":";
    AppendNumber(out, entry.position);
    out += ",\"statValue\":";
    AppendNumber(out, entry.statValue);
    out += '}';
  }
  out += "],\"version\":";
  AppendNumber(out, result.version);
  out += '}';
  return out;
}

std::string ToJsonText(const UpdateStatisticsResult&) {
  return "{}";
}

std::string ToJsonText(const BackendFailure& failure) {
  std::string out = "{\"error\":{\"code\":";
  AppendNumber(out, failure.code);
  out += ",\"message\":";
  AppendJsonString(out, failure.message);
  out += ",\"name\":";
  AppendJsonString(out, ErrorCodeName(failure.code));
  out += "}}";
  return out;
}

}  // namespace handhold::backend
