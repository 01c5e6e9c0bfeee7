#pragma once
// Langauge (spelled as the game has always spelled it): one entry of the language screen's list.
#include <string>

namespace Engine {
struct Sprite;
}

namespace Project::Game {

/// A language offered on the language screen.
struct Langauge {
  std::string LanguageName;               ///< shown on its button, in that language
  std::string LangaugeCode;               ///< "EN", "JA" ...
  const Engine::Sprite* imgFlag = nullptr; ///< its flag
  bool isAvailable = true;                ///< only available languages get a button
};

}  // namespace Project::Game
