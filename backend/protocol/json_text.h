// The JSON text of the server's answers, written straight into one string for the answers every
// game client asks for most (board pages, stored scores, failures) instead of building a tree and
// dumping it. The text is byte for byte what dumping ToJson(...) gives: keys in the tree's sorted
// order, the same escapes, and text that is not UTF-8 replaced the same way. Every other answer
// goes through its tree.
#pragma once

#include <string>
#include <string_view>

#include "backend/protocol/json_codec.h"

namespace handhold::backend {

// A tree's compact text; text that is not UTF-8 is replaced, never thrown on.
std::string JsonText(const json& value);

std::string ToJsonText(const LeaderboardResult& result);
std::string ToJsonText(const UpdateStatisticsResult& result);
std::string ToJsonText(const BackendFailure& failure);
template <typename T>
std::string ToJsonText(const T& value) {
  return JsonText(ToJson(value));
}

// Appends `text` as a JSON string, quotes included.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace handhold::backend
