/*
 * Splits a request body at each '&', then at the first '=' of each piece, and only then decodes
 * names and values, so an escaped "%26" or "%3D" stays part of the text. Any bad piece rejects the
 * whole form.
 */
#include "server/form_body.h"

namespace Project::Service {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the half-open range [begin, end). Decoding never lengthens text, so the reserved space is
// enough.
std::optional<std::string> Decode(const std::string& text, size_t begin, size_t end) {
  std::string out;
  out.reserve(end - begin);
  for (size_t i = begin; i < end; ++i) {
    const char c = text[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%') {
      // Compared with end, not the text's length, so an escape cut short by '&' cannot take digits
      // from the next field.
      if (i + 2 >= end) return std::nullopt;  // two hex digits must follow
      const int high = HexDigit(text[i + 1]);
      const int low = HexDigit(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out.push_back(static_cast<char>(high * 16 + low));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

std::optional<FormBody> FormBody::Parse(const std::string& body) {
  FormBody form;
  size_t start = 0;
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    if (end > start) {
      const size_t equals = body.find('=', start);
      // The '=' found may belong to a later piece: in "a&b=1" it lies past the first end, so "a"
      // gets an empty value.
      const size_t nameEnd = (equals == std::string::npos || equals > end) ? end : equals;
      auto name = Decode(body, start, nameEnd);
      auto value = nameEnd < end ? Decode(body, nameEnd + 1, end) : std::optional<std::string>("");
      if (!name || !value) return std::nullopt;
      // emplace keeps the first entry and reports false for a repeated name, compared after
      // decoding.
      if (!form.fields_.emplace(std::move(*name), std::move(*value)).second) return std::nullopt;
    }
    start = end + 1;
  }
  return form;
}

std::optional<std::string> FormBody::Field(const std::string& name) const {
  auto found = fields_.find(name);
  if (found == fields_.end()) return std::nullopt;
  return found->second;
}

}  // namespace Project::Service
