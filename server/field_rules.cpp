#include "server/field_rules.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace Project::Service {
namespace {

// Code points that draw nothing, are kept for private meanings, or pile marks on a letter, which would
// give a name nobody can see, read or tell apart.
bool IsHidden(std::uint32_t c) {
  const auto code = static_cast<utf8proc_int32_t>(c);
  const utf8proc_property_t* property = utf8proc_get_property(code);
  if (property->ignorable) return true;  // default-ignorable, the Hangul fillers among them
  return property->category == UTF8PROC_CATEGORY_CO;
}

bool IsMark(std::uint32_t c) {
  const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
  return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_ME;
}

// Code points that show as empty space: a name of nothing else is blank.
bool IsBlank(std::uint32_t c) {
  if (c == 0x2800) return true;  // the braille blank
  const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
  return category == UTF8PROC_CATEGORY_ZS;  // U+0020, U+00A0, U+1680, U+2000-U+200A, U+202F, U+205F, U+3000
}

// Decodes the next code point of valid UTF-8 at i (the caller has checked it).
std::uint32_t Next(const std::string& text, size_t& i) {
  utf8proc_int32_t c = 0;
  const utf8proc_ssize_t used = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + i),
                                                 static_cast<utf8proc_ssize_t>(text.size() - i), &c);
  i += used > 0 ? static_cast<size_t>(used) : 1;
  return used > 0 ? static_cast<std::uint32_t>(c) : 0xFFFD;
}

// Code points that are not printable text or that reorder or hide what is shown around them.
bool IsUnprintable(std::uint32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;                 // C0, DEL, C1 controls
  if (c == 0xAD || c == 0x061C || c == 0x180E) return true;  // soft hyphen, Arabic mark, Mongolian separator
  if ((c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E))
    return true;                                                         // zero-width, marks, separators, embeddings
  if (c >= 0x2060 && c <= 0x206F) return true;                           // word joiner, isolates, deprecated formats
  if (c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB)) return true;           // byte order mark, annotations
  if ((c & 0xFFFE) == 0xFFFE || (c >= 0xFDD0 && c <= 0xFDEF)) return true;  // noncharacters
  if (c >= 0xE0000 && c <= 0xE007F) return true;                         // tags
  return false;
}

}  // namespace

std::optional<std::int64_t> FieldRules::Integer(const std::string& text, std::int64_t low, std::int64_t high) {
  size_t i = 0;
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    i = 1;
  }
  const size_t digits = text.size() - i;
  if (digits == 0 || digits > 18) return std::nullopt;
  if (text[i] == '0' && (digits > 1 || negative)) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  if (negative) value = -value;
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::optional<std::string> FieldRules::NormalName(const std::string& name, std::string* why) {
  auto refuse = [why](const char* reason) -> std::optional<std::string> {
    if (why) *why = reason;
    return std::nullopt;
  };
  // Only valid printable UTF-8 goes to the normaliser; it then composes what composes (e + U+0301 = é).
  if (!IsGoodText(name)) return refuse("name must be printable text");
  utf8proc_uint8_t* mapped = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(name.data()), static_cast<utf8proc_ssize_t>(name.size()),
                   &mapped, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(mapped, &std::free);
  if (length < 0) return refuse("name must be printable text");
  std::string normal(reinterpret_cast<const char*>(mapped), static_cast<size_t>(length));
  if (!IsGoodName(normal)) return refuse("name must be printable text of at most 24 characters");
  bool visible = false;
  int marks = 0;
  for (size_t i = 0; i < normal.size();) {
    const std::uint32_t c = Next(normal, i);
    if (IsHidden(c)) return refuse("name must not hold invisible or private-use characters");
    if (IsMark(c)) {
      if (++marks > kMaxMarksPerLetter) return refuse("name must not stack more than 4 marks on one letter");
      continue;
    }
    marks = 0;
    if (!IsBlank(c)) visible = true;
  }
  if (!visible) return refuse("name must show at least one letter, digit or sign");
  return normal;
}

bool FieldRules::IsGoodName(const std::string& name) {
  if (!IsGoodText(name)) return false;
  int codePoints = 0;
  for (size_t i = 0; i < name.size(); Next(name, i))
    if (++codePoints > kMaxNameCodePoints) return false;
  return true;
}

bool FieldRules::IsGoodText(const std::string& name) {
  size_t i = 0;
  while (i < name.size()) {
    const auto lead = static_cast<unsigned char>(name[i]);
    int length = 0;
    std::uint32_t c = 0;
    if (lead < 0x80) {
      length = 1, c = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, c = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, c = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, c = lead & 0x07u;
    } else {
      return false;
    }
    if (i + static_cast<size_t>(length) > name.size()) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(name[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF))) return false;
    if (c >= 0xD800 && c <= 0xDFFF) return false;
    if (IsUnprintable(c)) return false;
    i += static_cast<size_t>(length);
  }
  return true;
}

}  // namespace Project::Service
