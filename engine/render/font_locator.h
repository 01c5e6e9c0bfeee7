#pragma once
// FontLocator: finds installed font files through fontconfig, by family and by language, so no font path
// is ever compiled in. Answers are fontconfig's best match; a language match must really cover it.
#include <optional>
#include <string>

#include "engine/core/engine_config.h"

namespace Engine {

/// Font files by family or by language.
class FontLocator {
 public:
  /// The face fontconfig picks for a family in a weight (a stand-in family when that one is missing, with
  /// a log line); nullopt when no font is installed at all.
  static std::optional<FontFile> ForFamily(const std::string& family, bool bold);
  /// A sans-serif face that covers the language (a tag such as "ja", "ko", "zh-cn"); nullopt when none does.
  static std::optional<FontFile> ForLanguage(const std::string& language, bool bold);
};

}  // namespace Engine
