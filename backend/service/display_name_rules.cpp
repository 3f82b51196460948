#include "backend/service/display_name_rules.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>

#include <memory>
#include <optional>

#include <fmt/format.h>

namespace handhold::backend {

namespace {

BackendFailure Refusal(std::string message) {
  return Failure(ErrorCode::InvalidDisplayName, std::move(message));
}

// Strict UTF-8 to UTF-16: any ill-formed byte is an error, never a replacement character.
std::optional<icu::UnicodeString> FromUtf8(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  u_strFromUTF8WithSub(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), -1,
                       nullptr, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
  icu::UnicodeString result;
  status = U_ZERO_ERROR;
  UChar* buffer = result.getBuffer(length);
  u_strFromUTF8WithSub(buffer, length, &length, text.data(), static_cast<int32_t>(text.size()), -1,
                       nullptr, &status);
  result.releaseBuffer(U_SUCCESS(status) ? length : 0);
  if (U_FAILURE(status)) return std::nullopt;
  return result;
}

// What a name may not hold: controls, format characters (zero-width joiners and spaces,
// direction overrides, byte-order marks), surrogates, private-use and unassigned code points,
// and line or paragraph separators.
bool IsForbidden(UChar32 c) {
  switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return true;
    default:
      return false;
  }
}

const USpoofChecker* SpoofChecker() {
  static const std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)> checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    USpoofChecker* opened = uspoof_open(&status);
    return std::unique_ptr<USpoofChecker, void (*)(USpoofChecker*)>(
        U_SUCCESS(status) ? opened : nullptr, uspoof_close);
  }();
  return checker.get();
}

}  // namespace

Result<NormalisedDisplayName> NormaliseDisplayName(std::string_view requested) {
  const std::optional<icu::UnicodeString> decoded = FromUtf8(requested);
  if (!decoded) return Refusal("The display name is not valid UTF-8 text.");
  UErrorCode status = U_ZERO_ERROR;
  // One normal form, so the same name typed two ways is one name.
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  icu::UnicodeString normal = U_SUCCESS(status) ? nfc->normalize(*decoded, status) : *decoded;
  if (U_FAILURE(status)) return Refusal("The display name cannot be read.");

  // Trim white space of any kind; inside, only the plain space is allowed, and a run of them
  // counts as one: other spaces (no-break, ideographic, ...) are look-alikes of it.
  int32_t begin = 0;
  int32_t end = normal.length();
  while (begin < end && u_isUWhiteSpace(normal.char32At(begin))) {
    begin += U16_LENGTH(normal.char32At(begin));
  }
  while (end > begin && u_isUWhiteSpace(normal.char32At(end - 1))) {
    end -= U16_LENGTH(normal.char32At(end - 1));
  }
  icu::UnicodeString name;
  bool hasLetterOrDigit = false;
  int characters = 0;
  for (int32_t i = begin; i < end;) {
    const UChar32 c = normal.char32At(i);
    i += U16_LENGTH(c);
    if (IsForbidden(c)) return Refusal("The display name may only hold printable characters.");
    if (u_isUWhiteSpace(c)) {
      if (c != U' ') return Refusal("The display name may only use plain spaces.");
      if (name.endsWith(icu::UnicodeString(u' '))) continue;
    }
    hasLetterOrDigit = hasLetterOrDigit || u_isalnum(c);
    name.append(c);
    ++characters;
  }
  if (characters < kMinDisplayNameLength || characters > kMaxDisplayNameLength) {
    return Refusal(fmt::format("The display name must be {} to {} characters long.",
                               kMinDisplayNameLength, kMaxDisplayNameLength));
  }
  if (!hasLetterOrDigit) return Refusal("The display name needs at least one letter or digit.");

  NormalisedDisplayName result;
  name.toUTF8String(result.name);
  result.key = DisplayNameKey(result.name);
  return result;
}

std::string DisplayNameKey(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
  // Case and compatibility forms fold first (SAM, ｓａｍ), then the confusable skeleton maps
  // look-alikes across scripts (Cyrillic а for Latin a, 0 for O) to one string.
  const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
  const icu::UnicodeString folded = U_SUCCESS(status) ? fold->normalize(text, status) : text;
  icu::UnicodeString skeleton;
  if (const USpoofChecker* checker = SpoofChecker(); checker && U_SUCCESS(status)) {
    uspoof_getSkeletonUnicodeString(checker, 0, folded, skeleton, &status);
  }
  if (U_FAILURE(status) || skeleton.isEmpty()) skeleton = folded;
  std::string key;
  skeleton.toUTF8String(key);
  return key;
}

}  // namespace handhold::backend
