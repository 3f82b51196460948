/*
 * Translates the protocol's messages to JSON trees and back. ToJson builds the trees and leaves
 * out optional fields that hold nothing. Text from outside passes through ParseJsonBody, which
 * checks depth and syntax, and its tree goes to a DecodeJson specialization, where a FieldReader
 * looks up fields by key and keeps the first failure. Finish then returns either that failure or
 * the filled message. Keys are spelled out in ToJson and again in the decoder, so renaming a field
 * means changing both.
 */
#include "backend/protocol/json_codec.h"

#include <limits>

#include <fmt/format.h>

#include "backend/protocol/base64.h"

namespace handhold::backend {

namespace {

// Reads fields of one JSON object, remembering the first problem so decoders stay linear.
class FieldReader {
 public:
  // A body that is not an object fails here, and that failure makes the later lookups return null,
  // so decoders need no check of their own.
  explicit FieldReader(const json& object) : object(object) {
    if (!object.is_object()) Fail(ErrorCode::InvalidRequest, "the body must be a JSON object");
  }

  // Returns an empty string on failure, so the caller must look at failure before giving the text
  // a meaning.
  std::string String(const char* key) {
    const json* field = Find(key, true);
    if (!field) return {};
    if (!field->is_string()) return WrongType<std::string>(key, "a string");
    return field->get<std::string>();
  }

  std::optional<std::string> OptionalString(const char* key) {
    const json* field = Find(key, false);
    // An explicit null counts as absent.
    if (!field || field->is_null()) return std::nullopt;
    if (!field->is_string()) return WrongType<std::optional<std::string>>(key, "a string");
    return field->get<std::string>();
  }

  // Both bounds are inclusive. A wrong type is InvalidRequest, while an integer outside the bounds
  // is InvalidParams. A number written as 1.0 is stored as floating point and refused as a wrong
  // type.
  std::optional<std::int64_t> OptionalInteger(const char* key, std::int64_t low,
                                              std::int64_t high) {
    const json* field = Find(key, false);
    if (!field || field->is_null()) return std::nullopt;
    if (!field->is_number_integer()) {
      return WrongType<std::optional<std::int64_t>>(key, "an integer");
    }
    // The parser stores non-negative integers as unsigned 64-bit. Without this test
    // 18446744073709551615 would turn into -1 in the signed read below and could pass the range
    // check.
    if (field->is_number_unsigned() &&
        field->get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      Fail(ErrorCode::InvalidParams, fmt::format("\"{}\" is out of range", key));
      return std::nullopt;
    }
    const std::int64_t value = field->get<std::int64_t>();
    if (value < low || value > high) {
      Fail(ErrorCode::InvalidParams,
           fmt::format("\"{}\" must be between {} and {}", key, low, high));
      return std::nullopt;
    }
    return value;
  }

  std::int64_t Integer(const char* key, std::int64_t low, std::int64_t high) {
    const json* field = Find(key, true);
    if (!field) return 0;
    // A required number sent as null is refused, never read as 0.
    if (field->is_null()) return WrongType<std::int64_t>(key, "an integer");
    // The fallback 0 comes only with a recorded failure, since absent and null were handled above.
    return OptionalInteger(key, low, high).value_or(0);
  }

  bool Bool(const char* key, bool fallback) {
    const json* field = Find(key, false);
    if (!field || field->is_null()) return fallback;
    if (!field->is_boolean()) return WrongType<bool>(key, "true or false");
    return field->get<bool>();
  }

  // Null means a failure is recorded, now or earlier; an empty array comes back as a valid
  // pointer.
  const json* Array(const char* key) {
    const json* field = Find(key, true);
    if (field && !field->is_array()) {
      WrongType<int>(key, "an array");
      return nullptr;
    }
    return field;
  }

  // Lets the caller tell an absent key (null pointer) from a key whose value is JSON null (pointer
  // to that value).
  const json* Raw(const char* key) { return Find(key, false); }

  // Later failures are dropped, so the answer names the first problem met in the order the decoder
  // reads its fields.
  void Fail(ErrorCode code, std::string message) {
    if (!failure) failure = backend::Failure(code, std::move(message));
  }

  // Public so that decoders can stop early, before they work on a placeholder value or move to the
  // next list item.
  std::optional<BackendFailure> failure;

 private:
  const json* Find(const char* key, bool required) {
    // After a failure nothing is looked up any more, which also keeps a bad first field from being
    // followed by misleading messages about others.
    if (failure || !object.is_object()) return nullptr;
    auto it = object.find(key);
    if (it == object.end()) {
      if (required) Fail(ErrorCode::InvalidRequest, fmt::format("\"{}\" is missing", key));
      return nullptr;
    }
    // Points into the caller's tree, so it is valid only while that tree lives unchanged.
    return &*it;
  }

  // Records the failure and returns an empty T, so that a getter can do both in one return
  // statement.
  template <typename T>
  T WrongType(const char* key, const char* what) {
    Fail(ErrorCode::InvalidRequest, fmt::format("\"{}\" must be {}", key, what));
    return T{};
  }

  // A reference, not a copy: the JSON value must outlive the reader.
  const json& object;
};

// Counts nesting as a SAX parse goes and stops it past the limit; builds nothing.
class DepthCheck : public nlohmann::json_sax<json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return Enter(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_array() override { return Leave(); }
  // Returning false makes sax_parse report failure instead of throwing; tooDeep stays false, which
  // separates bad syntax from excess depth.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }
  bool tooDeep = false;

 private:
  bool Enter() {
    // Level 32 is still accepted; the 33rd opening bracket sets tooDeep, and returning false ends
    // the parse, so the flag is not overwritten afterwards.
    tooDeep = ++depth > kMaxJsonDepth;
    return !tooDeep;
  }
  bool Leave() {
    --depth;
    return true;
  }
  int depth = 0;
};

// Kept as 64-bit values so that 2147483648 is compared as it is and refused before the decoders
// narrow to 32 bits.
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// A recorded failure wins over the value, which may be only partly filled by then.
template <typename T>
Result<T> Finish(FieldReader& reader, T value) {
  if (reader.failure) return *reader.failure;
  return value;
}

}  // namespace

Result<json> ParseJsonBody(std::string_view text) {
  DepthCheck check;
  // The last argument turns strict mode off, so this pass ends after the first complete value and
  // does not look at what follows it.
  const bool wellFormed = json::sax_parse(text, &check, json::input_format_t::json, false);
  // Tested before wellFormed, because stopping at the depth limit makes sax_parse return false
  // too.
  if (check.tooDeep) {
    return Failure(ErrorCode::InvalidRequest,
                   fmt::format("The body nests deeper than {} levels.", kMaxJsonDepth));
  }
  if (!wellFormed) return Failure(ErrorCode::InvalidRequest, "The body is not valid JSON.");
  // The third argument turns exceptions off; errors give a discarded value instead. This parse is
  // strict, so "{} x", which gets through the first pass, is refused here.
  json body = json::parse(text, nullptr, false);
  if (body.is_discarded()) return Failure(ErrorCode::InvalidRequest, "The body is not valid JSON.");
  return body;
}

json ToJson(const LoginRequest& r) {
  return {{"titleId", r.titleId},
          {"customId", r.customId},
          {"createAccount", r.createAccount},
          {"getAccountInfo", r.getAccountInfo}};
}

json ToJson(const LoginResult& r) {
  json body = {{"playerId", r.playerId},
               {"sessionTicket", r.sessionTicket},
               {"newlyCreated", r.newlyCreated}};
  // The key is left out when there is no name, and OptionalString reads its absence back as
  // nullopt.
  if (r.titleDisplayName) body["titleDisplayName"] = *r.titleDisplayName;
  return body;
}

json ToJson(const ServerTimeRequest&) {
  return json::object();
}

json ToJson(const ServerTimeResult& r) {
  return {{"time", FormatIso8601(r.time)}};
}

json ToJson(const UpdateStatisticsRequest& r) {
  json list = json::array();
  for (const StatisticUpdate& s : r.statistics) {
    list.push_back({{"statisticName", s.statisticName}, {"value", s.value}});
  }
  json body = {{"statistics", list}};
  // Replay bytes are binary and JSON strings must be UTF-8, so they travel as base64. An empty
  // replay sends no key.
  if (!r.replay.empty()) body["replay"] = EncodeBase64(r.replay);
  return body;
}

json ToJson(const UpdateStatisticsResult&) {
  return json::object();
}

json ToJson(const LeaderboardRequest& r) {
  json body = {{"statisticName", r.statisticName},
               {"startPosition", r.startPosition},
               {"maxResults", r.maxResults}};
  if (r.version) body["version"] = *r.version;
  return body;
}

json ToJson(const LeaderboardAroundPlayerRequest& r) {
  json body = {{"statisticName", r.statisticName}, {"maxResults", r.maxResults}};
  if (r.version) body["version"] = *r.version;
  return body;
}

// ToJsonText in json_text.cpp writes this same object by hand, so a field added here has to be
// added there too.
json ToJson(const LeaderboardResult& r) {
  json entries = json::array();
  for (const LeaderboardEntry& e : r.entries) {
    json entry = {{"playerId", e.playerId}, {"position", e.position}, {"statValue", e.statValue}};
    if (e.displayName) entry["displayName"] = *e.displayName;
    entries.push_back(std::move(entry));
  }
  return {{"entries", std::move(entries)}, {"version", r.version}};
}

json ToJson(const UpdateDisplayNameRequest& r) {
  return {{"displayName", r.displayName}};
}

json ToJson(const UpdateDisplayNameResult& r) {
  return {{"displayName", r.displayName}};
}

json ToJson(const ExecuteFunctionRequest& r) {
  json body = {{"functionName", r.functionName}, {"generateEvent", r.generateEvent}};
  if (!r.parameters.is_null()) body["functionParameter"] = r.parameters;
  return body;
}

// The key is sent even when the result is null, because the decoder refuses a body without it.
json ToJson(const ExecuteFunctionResult& r) {
  return {{"functionResult", r.functionResult}};
}

json ToJson(const GhostRequest& r) {
  json body = {{"statisticName", r.statisticName}};
  if (r.version) body["version"] = *r.version;
  return body;
}

json ToJson(const GhostResult& r) {
  json body = {{"found", r.found}, {"version", r.version}};
  // A ghost that was not found sends only found and version, and the decoder reads the other
  // fields only when found is true.
  if (!r.found) return body;
  body["playerId"] = r.playerId;
  if (r.displayName) body["displayName"] = *r.displayName;
  body["value"] = r.value;
  body["track"] = EncodeBase64(r.track);
  return body;
}

// The name is informative: DecodeFailure reads only code and message. ToJsonText for
// BackendFailure has to keep the same shape.
json ToJson(const BackendFailure& f) {
  return {{"error", {{"code", f.code}, {"name", ErrorCodeName(f.code)}, {"message", f.message}}}};
}

template <>
Result<LoginRequest> DecodeJson<LoginRequest>(const json& body) {
  FieldReader reader(body);
  LoginRequest r;
  r.titleId = reader.String("titleId");
  r.customId = reader.String("customId");
  // Leaving out either flag, or sending null, means true.
  r.createAccount = reader.Bool("createAccount", true);
  r.getAccountInfo = reader.Bool("getAccountInfo", true);
  return Finish(reader, std::move(r));
}

template <>
Result<LoginResult> DecodeJson<LoginResult>(const json& body) {
  FieldReader reader(body);
  LoginResult r;
  r.playerId = reader.String("playerId");
  r.sessionTicket = reader.String("sessionTicket");
  r.newlyCreated = reader.Bool("newlyCreated", false);
  r.titleDisplayName = reader.OptionalString("titleDisplayName");
  return Finish(reader, std::move(r));
}

template <>
Result<ServerTimeResult> DecodeJson<ServerTimeResult>(const json& body) {
  FieldReader reader(body);
  const std::string text = reader.String("time");
  // Without this return a missing "time" would go on to ParseIso8601 as empty text and be reported
  // as a bad format.
  if (reader.failure) return *reader.failure;
  const std::optional<TimePoint> time = ParseIso8601(text);
  if (!time) return Failure(ErrorCode::InvalidRequest, "\"time\" is not an ISO-8601 UTC time");
  return ServerTimeResult{*time};
}

template <>
Result<UpdateStatisticsRequest> DecodeJson<UpdateStatisticsRequest>(const json& body) {
  FieldReader reader(body);
  UpdateStatisticsRequest r;
  // An empty list is accepted. If the field is missing or no array, the loop is skipped and Finish
  // reports it.
  if (const json* list = reader.Array("statistics")) {
    for (const json& item : *list) {
      // Items get their own reader, so a message names the field inside the item but not the
      // item's place in the list.
      FieldReader itemReader(item);
      StatisticUpdate update;
      update.statisticName = itemReader.String("statisticName");
      update.value = static_cast<std::int32_t>(itemReader.Integer("value", kInt32Min, kInt32Max));
      // One bad item refuses the whole request; no shortened list is handed on.
      if (itemReader.failure) return *itemReader.failure;
      r.statistics.push_back(std::move(update));
    }
  }
  // A value here means no failure is recorded yet, so the direct returns below hide no earlier
  // one. The size limit is applied to the encoded text: a limit of 1000 bytes would allow 1336
  // characters.
  if (std::optional<std::string> replay = reader.OptionalString("replay")) {
    // Refused by its own codes, before anything is decoded, so the player learns why.
    if (replay->size() > Base64EncodedLength(kMaxReplayBytes)) {
      return Failure(ErrorCode::ReplayTooLarge,
                     fmt::format("A replay may take {} bytes at most.", kMaxReplayBytes));
    }
    std::optional<std::string> bytes = DecodeBase64(*replay);
    if (!bytes) return Failure(ErrorCode::ReplayMalformed, "The replay is not base64.");
    r.replay = std::move(*bytes);
  }
  return Finish(reader, std::move(r));
}

template <>
Result<ServerTimeRequest> DecodeJson<ServerTimeRequest>(const json& body) {
  FieldReader reader(body);
  // No fields to read, yet a body such as [] is still refused by the reader's constructor.
  return Finish(reader, ServerTimeRequest{});
}

template <>
Result<UpdateStatisticsResult> DecodeJson<UpdateStatisticsResult>(const json& body) {
  FieldReader reader(body);
  return Finish(reader, UpdateStatisticsResult{});
}

template <>
Result<LeaderboardRequest> DecodeJson<LeaderboardRequest>(const json& body) {
  FieldReader reader(body);
  LeaderboardRequest r;
  r.statisticName = reader.String("statisticName");
  // A negative start is InvalidParams, while maxResults may be any 32-bit number as far as this
  // decoder goes.
  r.startPosition = static_cast<int>(reader.Integer("startPosition", 0, kInt32Max));
  r.maxResults = static_cast<int>(reader.Integer("maxResults", kInt32Min, kInt32Max));
  if (auto v = reader.OptionalInteger("version", kInt32Min, kInt32Max)) r.version = int(*v);
  return Finish(reader, std::move(r));
}

template <>
Result<LeaderboardAroundPlayerRequest> DecodeJson<LeaderboardAroundPlayerRequest>(
    const json& body) {
  FieldReader reader(body);
  LeaderboardAroundPlayerRequest r;
  r.statisticName = reader.String("statisticName");
  r.maxResults = static_cast<int>(reader.Integer("maxResults", kInt32Min, kInt32Max));
  if (auto v = reader.OptionalInteger("version", kInt32Min, kInt32Max)) r.version = int(*v);
  return Finish(reader, std::move(r));
}

template <>
Result<LeaderboardResult> DecodeJson<LeaderboardResult>(const json& body) {
  FieldReader reader(body);
  LeaderboardResult r;
  r.version = static_cast<int>(reader.Integer("version", kInt32Min, kInt32Max));
  // If version has already failed, Array returns null and the entries are not walked.
  if (const json* list = reader.Array("entries")) {
    for (const json& item : *list) {
      FieldReader itemReader(item);
      LeaderboardEntry entry;
      entry.displayName = itemReader.OptionalString("displayName");
      entry.playerId = itemReader.String("playerId");
      entry.position = static_cast<int>(itemReader.Integer("position", 0, kInt32Max));
      entry.statValue =
          static_cast<std::int32_t>(itemReader.Integer("statValue", kInt32Min, kInt32Max));
      if (itemReader.failure) return *itemReader.failure;
      r.entries.push_back(std::move(entry));
    }
  }
  return Finish(reader, std::move(r));
}

template <>
Result<UpdateDisplayNameRequest> DecodeJson<UpdateDisplayNameRequest>(const json& body) {
  FieldReader reader(body);
  UpdateDisplayNameRequest r;
  r.displayName = reader.String("displayName");
  return Finish(reader, std::move(r));
}

template <>
Result<UpdateDisplayNameResult> DecodeJson<UpdateDisplayNameResult>(const json& body) {
  FieldReader reader(body);
  UpdateDisplayNameResult r;
  r.displayName = reader.String("displayName");
  return Finish(reader, std::move(r));
}

template <>
Result<ExecuteFunctionRequest> DecodeJson<ExecuteFunctionRequest>(const json& body) {
  FieldReader reader(body);
  ExecuteFunctionRequest r;
  r.functionName = reader.String("functionName");
  r.generateEvent = reader.Bool("generateEvent", false);
  // The value is copied without a check of its shape, so whoever uses the parameters must validate
  // them.
  if (const json* parameters = reader.Raw("functionParameter")) r.parameters = *parameters;
  return Finish(reader, std::move(r));
}

template <>
Result<ExecuteFunctionResult> DecodeJson<ExecuteFunctionResult>(const json& body) {
  FieldReader reader(body);
  ExecuteFunctionResult r;
  if (const json* result = reader.Raw("functionResult")) {
    r.functionResult = *result;
  } else {
    // Raw also returns null when the body was no object; Fail then keeps that first message.
    reader.Fail(ErrorCode::InvalidRequest, "\"functionResult\" is missing");
  }
  return Finish(reader, std::move(r));
}

template <>
Result<GhostRequest> DecodeJson<GhostRequest>(const json& body) {
  FieldReader reader(body);
  GhostRequest r;
  r.statisticName = reader.String("statisticName");
  if (auto v = reader.OptionalInteger("version", kInt32Min, kInt32Max)) r.version = int(*v);
  return Finish(reader, std::move(r));
}

template <>
Result<GhostResult> DecodeJson<GhostResult>(const json& body) {
  FieldReader reader(body);
  GhostResult r;
  r.found = reader.Bool("found", false);
  r.version = static_cast<int>(reader.Integer("version", kInt32Min, kInt32Max));
  // When found is false, other ghost fields in the body are ignored, even malformed ones.
  if (r.found) {
    r.playerId = reader.String("playerId");
    r.displayName = reader.OptionalString("displayName");
    r.value = static_cast<std::int32_t>(reader.Integer("value", kInt32Min, kInt32Max));
    const std::string track = reader.String("track");
    // A missing track arrives as empty text, which decodes to no bytes, so the reader's own
    // failure is the one Finish reports.
    std::optional<std::string> bytes = DecodeBase64(track);
    if (!bytes) return Failure(ErrorCode::InvalidRequest, "The ghost's track is not base64.");
    r.track = std::move(*bytes);
  }
  return Finish(reader, std::move(r));
}

std::optional<BackendFailure> DecodeFailure(const json& body) {
  if (!body.is_object()) return std::nullopt;
  auto error = body.find("error");
  if (error == body.end() || !error->is_object()) return std::nullopt;
  FieldReader reader(*error);
  BackendFailure failure;
  // Any 32-bit number is taken, including codes the enum does not list, so an unfamiliar code
  // still reaches the caller.
  failure.code = static_cast<int>(reader.Integer("code", kInt32Min, kInt32Max));
  failure.message = reader.OptionalString("message").value_or("");
  // An error object without a usable code counts as no error body at all, whereas a missing
  // message merely becomes empty text.
  if (reader.failure) return std::nullopt;
  return failure;
}

}  // namespace handhold::backend
