#include "backend/service/display_name_rules.h"

#include <locale.h>
#include <clocale>
#include <cwctype>
#include <vector>

#include <fmt/format.h>

namespace handhold::backend {

namespace {

// Decodes strict UTF-8 (no overlong forms, no surrogates); false on any malformed byte.
bool DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, cp = lead & 0x07;
    } else {
      return false;
    }
    if (i + extra >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    static constexpr char32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    out.push_back(cp);
    i += extra + 1;
  }
  return true;
}

void EncodeUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Unicode-aware character classes without touching the process's global locale.
locale_t Utf8Locale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return locale;
}

bool IsSpace(char32_t cp) {
  if (cp == 0x20 || (cp >= 0x09 && cp <= 0x0D) || cp == 0xA0 || cp == 0xFEFF) return true;
  const locale_t locale = Utf8Locale();
  return locale && iswspace_l(static_cast<wint_t>(cp), locale);
}

bool IsPrintable(char32_t cp) {
  if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return false;
  const locale_t locale = Utf8Locale();
  if (!locale) return cp < 0x7F;
  return iswprint_l(static_cast<wint_t>(cp), locale);
}

char32_t ToLower(char32_t cp) {
  const locale_t locale = Utf8Locale();
  if (!locale) return (cp >= 'A' && cp <= 'Z') ? cp + 32 : cp;
  return static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), locale));
}

}  // namespace

Result<NormalisedDisplayName> NormaliseDisplayName(std::string_view requested) {
  std::vector<char32_t> chars;
  if (!DecodeUtf8(requested, chars)) {
    return Failure(ErrorCode::InvalidDisplayName, "The display name is not valid UTF-8 text.");
  }
  size_t begin = 0, end = chars.size();
  while (begin < end && IsSpace(chars[begin])) ++begin;
  while (end > begin && IsSpace(chars[end - 1])) --end;
  const int length = static_cast<int>(end - begin);
  if (length < kMinDisplayNameLength || length > kMaxDisplayNameLength) {
    return Failure(ErrorCode::InvalidDisplayName,
                   fmt::format("The display name must be {} to {} characters long.",
                               kMinDisplayNameLength, kMaxDisplayNameLength));
  }
  NormalisedDisplayName result;
  for (size_t i = begin; i < end; ++i) {
    if (!IsPrintable(chars[i])) {
      return Failure(ErrorCode::InvalidDisplayName,
                     "The display name may only hold printable characters.");
    }
    EncodeUtf8(chars[i], result.name);
    EncodeUtf8(ToLower(chars[i]), result.key);
  }
  return result;
}

}  // namespace handhold::backend
