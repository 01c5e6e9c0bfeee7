/*
 * Parses integers and splits text through views, without copying characters. The parts returned by
 * Split point into the caller's text, which must outlive them.
 */
#include "game/foundation/extentions.h"

#include <charconv>
#include <system_error>

namespace Project::Game {
namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}
}  // namespace

std::int32_t Extentions::TryParseInt(std::string_view s, std::int32_t defaultResult) {
  // Surrounding white space and a leading sign are accepted, as the usual integer parse does.
  s = Trim(s);
  // from_chars takes a minus but no plus, so the plus is removed here; without the second check
  // "+-5" would parse as -5.
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return defaultResult;  // one sign at most
  }
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Leftover text, as in "12a", and values beyond 32 bits both give the default.
  if (error != std::errc{} || end != s.data() + s.size()) return defaultResult;
  return value;
}

std::vector<std::string_view> Extentions::Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    // After a trailing separator start equals the text's size, which substr still accepts, so "a,"
    // ends with an empty part.
    start = at + 1;
  }
}

}  // namespace Project::Game
