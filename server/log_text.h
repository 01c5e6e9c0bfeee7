#pragma once
// LogText: a field as it may go into the access log. Every field (method, path, address) is cleaned the
// same way, so no request can forge a line, move the terminal's cursor or reverse the text shown.
#include <string>
#include <string_view>

namespace Project::Service {

class LogText {
 public:
  /// text with every control (C0, DEL, C1), bidi control, space, invalid UTF-8 byte or backslash
  /// replaced by '?', cut to maxBytes; "-" for an empty field, so a line always has all its fields.
  static std::string Clean(std::string_view text, std::size_t maxBytes = 200);
};

}  // namespace Project::Service
