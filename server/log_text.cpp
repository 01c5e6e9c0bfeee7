#include "server/log_text.h"

#include <cstdint>

namespace Project::Service {
namespace {

// The length of the well-formed UTF-8 sequence at text[at] and its code point; 0 when it is not one.
std::size_t Decode(std::string_view text, std::size_t at, std::uint32_t& point) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  if (lead < 0x80) {
    point = lead;
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, point = lead & 0x1Fu;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, point = lead & 0x0Fu;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, point = lead & 0x07u;
  else return 0;
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    point = (point << 6) | (byte(at + i) & 0x3Fu);
  }
  const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
  return length;
}

bool Unsafe(std::uint32_t point) {
  if (point <= 0x20 || point == 0x7F || point == '\\') return true;
  if (point >= 0x80 && point <= 0x9F) return true;  // C1 controls, CSI among them
  // Marks and embeddings that reorder what a terminal or viewer shows.
  if (point == 0x061C || point == 0x200E || point == 0x200F) return true;
  if (point >= 0x202A && point <= 0x202E) return true;
  if (point >= 0x2066 && point <= 0x2069) return true;
  return point == 0x2028 || point == 0x2029;  // line and paragraph separators
}

}  // namespace

std::string LogText::Clean(std::string_view text, std::size_t maxBytes) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::uint32_t point = 0;
    std::size_t length = Decode(text, at, point);
    const bool safe = length > 0 && !Unsafe(point);
    if (length == 0) length = 1;
    const std::size_t adds = safe ? length : 1;
    if (out.size() + adds > maxBytes) break;
    if (safe) out.append(text.substr(at, length));
    else out.push_back('?');
    at += length;
  }
  return out.empty() ? "-" : out;
}

}  // namespace Project::Service
