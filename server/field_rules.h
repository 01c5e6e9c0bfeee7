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
  /// The most combining marks one letter may carry.
  static constexpr int kMaxMarksPerLetter = 4;

  /// A plain decimal integer ("-1", "0", "42": no sign but a leading minus, no spaces, no leading
  /// zeros beyond "0") within [low, high], else none.
  static std::optional<std::int64_t> Integer(const std::string& text, std::int64_t low, std::int64_t high);
  /// True for valid UTF-8 of at most kMaxNameCodePoints code points, none of them a control, format
  /// (direction override, zero-width) or line/paragraph separator character.
  static bool IsGoodName(const std::string& name);
  /// The name as stored: normalised to NFC, then held to IsGoodName; refused (none, with why set when
  /// given) when it is empty or shows nothing (only spaces, the braille blank, marks), or holds
  /// default-ignorable code points (the Hangul fillers among them), private-use code points, or more than
  /// kMaxMarksPerLetter combining marks on one letter.
  static std::optional<std::string> NormalName(const std::string& name, std::string* why = nullptr);

 private:
  /// Valid UTF-8 without control, format or separator characters, of any length.
  static bool IsGoodText(const std::string& name);
};

}  // namespace Project::Service
