#pragma once
// FieldRules: what the service accepts in a request's text fields.
#include <cstdint>
#include <optional>
#include <string>

namespace Project::Service {

class FieldRules {
 public:
  /// The longest name, in code points.
  static constexpr int kMaxNameCodePoints = 24;

  /// A plain decimal integer ("-1", "0", "42": no sign but a leading minus, no spaces, no leading
  /// zeros beyond "0") within [low, high], else none.
  static std::optional<std::int64_t> Integer(const std::string& text, std::int64_t low, std::int64_t high);
  /// True for valid UTF-8 of at most kMaxNameCodePoints code points, none of them a control, format
  /// (direction override, zero-width) or line/paragraph separator character.
  static bool IsGoodName(const std::string& name);
};

}  // namespace Project::Service
