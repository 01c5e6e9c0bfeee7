#pragma once
// SpecialTagReplacer: a placeholder of a translated text and the value put in its place ("{0}" -> "120").
#include <string>

namespace Project::Game {

/// One placeholder and its value.
struct SpecialTagReplacer {
  std::string specialTag;    ///< the text looked for
  std::string replaceValue;  ///< what replaces every occurrence
};

}  // namespace Project::Game
