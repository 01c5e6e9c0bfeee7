#pragma once
// FlagArt: the flags of the language screen, painted by code (3:2, plain shapes), one per language code.
#include <string>

#include "engine/render/sprite.h"

namespace Scenes {

/// Paints the language flags once.
class FlagArt {
 public:
  static constexpr int kWidth = 150;   ///< pixels
  static constexpr int kHeight = 100;  ///< pixels

  /// Registers every flag; later calls do nothing.
  static void Register();
  /// The check mark of the language in use (a gold disc with a tick).
  static const Engine::Sprite* CheckMark();
  /// The flag of a language code ("JA"), painted on first use; null for a code without one.
  static const Engine::Sprite* For(const std::string& code);
};

}  // namespace Scenes
