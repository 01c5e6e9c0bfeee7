#include "server/field_rules.h"

namespace Project::Service {
namespace {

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

bool FieldRules::IsGoodName(const std::string& name) {
  int codePoints = 0;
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
    if (++codePoints > kMaxNameCodePoints) return false;
    i += static_cast<size_t>(length);
  }
  return true;
}

}  // namespace Project::Service
